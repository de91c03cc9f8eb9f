#pragma once
// The lanebreaker program: reads the command line, installs the services, then checks the assets
// or runs the game (in a window, offscreen for a screenshot, or headless) and says how it ended.
//
// Exit codes: 0 a normal quit, 1 the game could not run (no display, assets with problems...) or
// the replay it recorded could not be written, 2 a bad command line.
int RunLanebreaker(int argc, char** argv);
