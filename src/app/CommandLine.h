#pragma once
// The command line: every option of the lanebreaker program, parsed in one place. Parsing only
// reads the words; what they name (folders, files, scenes) is checked by the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A tap the run plays by itself: at frame `frame`, at pixel (x, y) of the window counted from its
// top-left corner, as a screenshot is read.
struct ScriptedTap {
    int frame = 0;
    int x = 0;
    int y = 0;
    bool operator==(const ScriptedTap&) const = default;
};

struct LaunchOptions {
    bool help = false;
    bool headless = false;
    bool validateAssets = false;
    bool fullscreen = false;
    bool verbose = false;
    int frames = 0;   // 0: run until closed
    int autoplay = 0; // matches the bot plays; 0: no bot
    std::optional<std::uint64_t> seed;
    std::string prefsPath;
    std::string remoteConfigPath;
    std::string assetsDir;
    std::string scene;
    std::string screenshotPath;
    std::string recordPath; // write the run as a replay
    std::string replayPath; // play a replay back
    std::vector<ScriptedTap> taps;
};

// The ranges the numeric options accept.
inline constexpr long long c_MaxFrames = 2147483647;
inline constexpr long long c_MaxAutoplayMatches = 1000000;
// Far beyond any window: a tap is a pixel of one.
inline constexpr long long c_MaxTapCoordinate = 100000;

// Parses the words after the program's name; on a bad option returns none and fills _Error with
// one line (without the "lanebreaker: " prefix).
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& _Args, std::string& _Error);
std::string CommandLineHelp();
