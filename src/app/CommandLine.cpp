#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace {
bool ParseInt(const std::string& _Text, long long& _Out) {
    const char* b = _Text.data();
    const char* e = b + _Text.size();
    auto r = std::from_chars(b, e, _Out);
    return r.ec == std::errc() && r.ptr == e;
}
} // namespace

std::string CommandLineHelp() {
    return "Usage: lanebreaker [options]\n"
           "\n"
           "Plays Lanebreaker in a window (mouse or touch drive the finger).\n"
           "\n"
           "Options:\n"
           "  --headless             run without a window (tests, simulation)\n"
           "  --frames N             stop after N frames (with --screenshot: default 1)\n"
           "  --autoplay N           a built-in bot plays N whole matches (not built yet)\n"
           "  --seed N               make random numbers reproducible\n"
           "  --prefs PATH           the progress file (default $XDG_DATA_HOME/lanebreaker/prefs.json)\n"
           "  --remote-config PATH   the remote configuration file (default beside the prefs)\n"
           "  --assets DIR           read designer data and art from DIR\n"
           "  --scene NAME           start in the scene NAME\n"
           "  --screenshot PATH      render offscreen (no display needed) and write a PNG of the last frame\n"
           "  --validate-assets      check every asset, report each problem, exit non-zero on any\n"
           "  --fullscreen           start in fullscreen\n"
           "  --verbose              print debug log lines too\n"
           "  --help                 show this help\n";
}

std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& _Args, std::string& _Error) {
    LaunchOptions o;
    for (std::size_t i = 0; i < _Args.size(); ++i) {
        const std::string& a = _Args[i];
        auto value = [&](std::string& _Out) {
            if (i + 1 >= _Args.size()) {
                _Error = "option " + a + " needs a value";
                return false;
            }
            _Out = _Args[++i];
            return true;
        };
        auto number = [&](long long _Min, long long& _Out) {
            std::string v;
            if (!value(v)) return false;
            if (!ParseInt(v, _Out) || _Out < _Min) {
                _Error = "option " + a + " needs a whole number of at least " + std::to_string(_Min) +
                         ", not \"" + v + "\"";
                return false;
            }
            return true;
        };
        long long n = 0;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--validate-assets")
            o.validateAssets = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--frames") {
            if (!number(1, n)) return std::nullopt;
            o.frames = static_cast<int>(std::min<long long>(n, 2147483647));
        } else if (a == "--autoplay") {
            if (!number(1, n)) return std::nullopt;
            o.autoplay = static_cast<int>(std::min<long long>(n, 1000000));
        } else if (a == "--seed") {
            if (!number(0, n)) return std::nullopt;
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--prefs") {
            if (!value(o.prefsPath)) return std::nullopt;
        } else if (a == "--remote-config") {
            if (!value(o.remoteConfigPath)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) return std::nullopt;
        } else {
            _Error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    return o;
}
