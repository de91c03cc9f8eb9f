#pragma once
// The command line: every option of the lanebreaker program, parsed in one place. Parsing only
// reads the words; what they name (folders, files, scenes) is checked by the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WindowSettings.h"

// A tap the run plays by itself: at frame `frame`, at pixel (x, y) of the window counted from its
// top-left corner, as a screenshot is read.
struct ScriptedTap {
    int frame = 0;
    int x = 0;
    int y = 0;
    bool operator==(const ScriptedTap&) const = default;
};

// A drag the run plays by itself: pressed at frame `frame` on (x, y), moved to (toX, toY) and
// released there c_DragFrames frames later; pixels of the window from its top-left corner.
struct ScriptedDrag {
    int frame = 0;
    int x = 0;
    int y = 0;
    int toX = 0;
    int toY = 0;
    bool operator==(const ScriptedDrag&) const = default;
};
// Frames between the press and the release of a scripted drag (the move half way).
inline constexpr int c_DragFrames = 8;

struct LaunchOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool validateAssets = false;
    bool dataReference = false; // print docs/data-format.md
    bool fullscreen = false;
    bool verbose = false;
    bool frameStats = false; // print how long frames took to make, at exit
    int frameStatsFrom = 1;  // the first frame they count
    int frames = 0;          // 0: run until closed
    int autoplay = 0;        // matches the bot plays; 0: no bot
    std::optional<std::uint64_t> seed;
    std::string prefsPath;
    std::string remoteConfigPath;
    std::string assetsDir;
    std::string scene;
    std::string screenshotPath;
    std::string recordPath;     // write the run as a replay
    std::string replayPath;     // play a replay back
    std::string audioOutPath;   // write the run's sound mix as a WAV file
    std::string renderAudioDir; // write every sound and music loop as WAV files, then quit
    std::string renderer;       // "software" or "opengl"; empty: SDL_RENDER_DRIVER's, else the best here
    std::string language;       // "fr"; empty: the player's choice, else the locale's
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedDrag> drags;
    // The window's size in pixels; the game fills the largest 9:16 area of it. 0 x 0: the size
    // the window had when the game was last left, else the largest that fits the display (a
    // screenshot: 540 x 960).
    int windowWidth = 0;
    int windowHeight = 0;
};

// The ranges the numeric options accept.
inline constexpr long long c_MaxFrames = 2147483647;
inline constexpr long long c_MaxAutoplayMatches = 1000000;
// A window side from a tiny window to a large monitor's, as the window settings file allows.
inline constexpr long long c_MinWindowSide = WindowSettings::c_MinSide;
inline constexpr long long c_MaxWindowSide = WindowSettings::c_MaxSide;
// Far beyond any window: a tap is a pixel of one.
inline constexpr long long c_MaxTapCoordinate = 100000;

// Parses the words after the program's name; on a bad option returns none and fills _Error with
// one line (without the "lanebreaker: " prefix).
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& _Args, std::string& _Error);
std::string CommandLineHelp();
