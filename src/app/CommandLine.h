#pragma once
// The command line: every option of the lanebreaker program, parsed in one place.
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
    bool help = false;
    bool headless = false;
    bool validateAssets = false;
    bool fullscreen = false;
    bool verbose = false;
    int frames = 0;   // 0: run until closed
    int autoplay = 0; // matches the bot plays
    std::optional<unsigned long long> seed;
    std::string prefsPath;
    std::string remoteConfigPath;
    std::string assetsDir;
    std::string scene;
    std::string screenshotPath;
};

// Parses argv; on a bad option returns none and fills _Error.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& _Args, std::string& _Error);
std::string CommandLineHelp();
