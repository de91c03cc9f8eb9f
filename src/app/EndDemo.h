#pragma once
// The "win-demo" and "loss-demo" scenes: the game scene in which a few seconds into each match
// one base breaks (the opponent's, or the player's), to look at the end screen and the chest
// without playing a whole match. Continue and Collect lead back to the ordinary game scene.
void RegisterEndDemoScenes();
