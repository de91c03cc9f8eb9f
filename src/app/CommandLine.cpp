/*
 * Turns the words of the command line into a LaunchOptions, or into one message that says why they
 * cannot be used. ParseCommandLine walks the words once from left to right; its value and number
 * helpers take the word after an option and move the shared index past it, and ParseWhole decides
 * what counts as a number. The first problem ends the walk with nullopt and the text in _Error.
 * What depends on several options together is checked after the walk, so their order does not
 * matter. Nothing is opened or printed here: paths, scene and language names are passed on as
 * typed.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace {
// Whether a word is meant as an option rather than a value: "--prefs --headless" forgot the path.
// Negative numbers stay values, so "--frames -3" is told its range instead.
bool LooksLikeOption(const std::string& _Word) {
    // A lone "-" or an empty word is too short to be an option, so both count as values.
    if (_Word.size() < 2 || _Word[0] != '-') return false;
    // The cast matters because isalpha is undefined for a negative char, which a byte of a
    // non-ASCII letter can be. "-V" and "--" are options here, "-3" is a value.
    return _Word[1] == '-' || std::isalpha(static_cast<unsigned char>(_Word[1]));
}

// Two kinds of failure are kept apart so that the number helper can word them differently; --tap,
// --size and --drag only ask whether the result is OK.
enum class Whole { OK, NOT_A_NUMBER, OUT_OF_RANGE };

// A whole number in decimal, optionally negative, within [_Min, _Max]. Digits beyond what 64 bits
// hold are out of range, not "not a number".
Whole ParseWhole(const std::string& _Text, long long _Min, unsigned long long _Max,
                 unsigned long long& _Out) {
    // The sign is taken off first, so the digit check and the conversion see the magnitude alone.
    // _Out is written only when the result is OK.
    const bool negative = !_Text.empty() && _Text[0] == '-';
    const std::string digits = negative ? _Text.substr(1) : _Text;
    if (digits.empty()) return Whole::NOT_A_NUMBER;
    // from_chars stops at the first character it cannot use and would read "12x" as 12, so the
    // whole text is checked beforehand. This also refuses "+5", spaces and a second minus sign.
    // Leading zeros pass: "007" is 7.
    for (char c : digits)
        if (c < '0' || c > '9') return Whole::NOT_A_NUMBER;
    unsigned long long magnitude = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // With only digits left, overflow is the one way the conversion can fail. It is tested before
    // the sign, so a negative number too long for 64 bits is out of range as well.
    if (r.ec == std::errc::result_out_of_range) return Whole::OUT_OF_RANGE;
    if (negative) {
        // "-0" is plain zero: accepted for --seed, which starts at 0, and out of range for
        // --frames, which starts at 1.
        if (magnitude == 0) {
            _Out = 0;
            return _Min <= 0 ? Whole::OK : Whole::OUT_OF_RANGE;
        }
        return Whole::OUT_OF_RANGE; // every option takes 0 or more
    }
    // _Min is signed and the magnitude is not. Testing _Min > 0 first keeps a negative minimum
    // from turning into a huge unsigned number in the cast and refusing everything.
    if (_Min > 0 && magnitude < static_cast<unsigned long long>(_Min)) return Whole::OUT_OF_RANGE;
    if (magnitude > _Max) return Whole::OUT_OF_RANGE;
    _Out = magnitude;
    return Whole::OK;
}
} // namespace

// The ranges in this text are typed by hand, while the parser takes its limits from constants, so
// a changed limit has to be changed in both. The literals join into one string, which is why each
// line carries its own line break.
std::string CommandLineHelp() {
    return "Usage: lanebreaker [options]\n"
           "\n"
           "Plays Lanebreaker in a window (mouse or touch drive the finger). Esc closes the popup on\n"
           "top, backs out of choosing a deck slot and pauses a match; Enter presses a popup's main\n"
           "button. The window's size, place and fullscreen state are kept for the next start in\n"
           "$XDG_CONFIG_HOME/lanebreaker/window.json (default ~/.config), with the settings' \"Pause\n"
           "when the window loses focus\" (\"pauseOnFocusLoss\" there).\n"
           "\n"
           "Options:\n"
           "  --headless             run without a window (tests, simulation); SIGINT or SIGTERM quit\n"
           "                         as closing the window does, keeping the progress\n"
           "  --frames N             stop after N frames, 1 to 2147483647 (with --screenshot: default 1)\n"
           "  --autoplay N           a built-in bot plays N whole matches through the game's own\n"
           "                         screens, prints a line for each and a summary, then quits\n"
           "  --seed N               make random numbers reproducible, 0 to 18446744073709551615\n"
           "  --prefs PATH           the progress file (default $XDG_DATA_HOME/lanebreaker/prefs.json)\n"
           "  --remote-config PATH   the remote configuration file (default beside the prefs)\n"
           "  --assets DIR           read designer data and art from DIR (default: the installed\n"
           "                         assets; run from its build folder, the source tree's)\n"
           "  --scene NAME           start in the scene NAME\n"
           "  --screenshot PATH      render offscreen (no display needed) and write a PNG of the last\n"
           "                         frame: the game's 9:16 picture, without the bars around it\n"
           "                         (with --size 1280x720, 405 x 720 pixels)\n"
           "  --record FILE          write the run as a replay: its seed, starting progress and every\n"
           "                         input event, frame by frame\n"
           "  --replay FILE          play a recorded run back (in the window, or with --headless);\n"
           "                         its progress goes to --prefs, or to a temporary file\n"
           "  --tap F:X,Y            tap at frame F on pixel (X, Y) of the game's picture (the 9:16\n"
           "                         area it draws in, 540x960 for --screenshot), from its top-left\n"
           "                         (repeatable: to show a screen in a screenshot)\n"
           "  --size WxH             the window's size in pixels, each side 90 to 8192 (default: as it\n"
           "                         was left, else the largest that fits the display; 540x960 for\n"
           "                         --screenshot)\n"
           "  --drag F:X,Y:X2,Y2     press at frame F on pixel (X, Y), drag to (X2, Y2) and release\n"
           "                         there a few frames later, in --tap's pixels (repeatable: to\n"
           "                         drop a card)\n"
           "  --audio-out FILE.wav   write the run's whole sound mix to a WAV file at the frame clock\n"
           "                         (with --headless and --seed, the same run gives the same file)\n"
           "  --render-audio DIR     make every sound and music loop from its recipe and write each to\n"
           "                         DIR as a WAV file (a family's sounds also in one file), then quit\n"
           "  --validate-assets      check every asset, report each problem, exit non-zero on any;\n"
           "                         reads no progress and writes nothing\n"
           "  --data-reference       print the reference of every designer file and field\n"
           "                         (docs/data-format.md) and quit\n"
           "  --fullscreen           start in fullscreen (F11 or Alt+Enter switch it)\n"
           "  --lang CODE            speak the language CODE for this run (en, fr, de; qps: the\n"
           "                         developers' pseudo-language); default: the one chosen in the\n"
           "                         settings, else the system's (LC_ALL, LC_MESSAGES, LANG)\n"
           "  --renderer NAME        draw with the software or the opengl renderer (default: the\n"
           "                         one SDL_RENDER_DRIVER names, else the best this machine has)\n"
           "  --verbose              print debug log lines too\n"
           "  --frame-stats          at exit, print how long frames took to make (input, the game's\n"
           "                         frame and drawing, without the wait for the next): median, 95th\n"
           "                         percentile, maximum, and the frames that missed 16.7 ms\n"
           "  --frame-stats-from F   the same, counting frames from frame F on (the screen that\n"
           "                         taps led to), 1 to 2147483647\n"
           "  --help                 show this help\n"
           "  --version, -V          show the game's version\n";
}

// _Args must not hold the program's name, since the first word is already read as an option. An
// option given twice keeps its last value, except --tap and --drag, which add up. --help does not
// end the walk: a bad word after it still gives an error. _Error is left alone on success.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& _Args, std::string& _Error) {
    LaunchOptions o;
    for (std::size_t i = 0; i < _Args.size(); ++i) {
        const std::string& a = _Args[i];
        // Takes the next word as the option's value. The increment of i makes the loop skip that
        // word, while the reference a was bound before and still names the option in the messages.
        // On failure neither i nor _Out changes.
        auto value = [&](std::string& _Out) {
            if (i + 1 >= _Args.size()) {
                _Error = "option " + a + " needs a value";
                return false;
            }
            // Without this check "--prefs --headless" would take "--headless" as the path and
            // silently open a window.
            if (LooksLikeOption(_Args[i + 1])) {
                _Error = "option " + a + " needs a value, but \"" + _Args[i + 1] +
                         "\" is an option (for a file of that name, write ./" + _Args[i + 1] + ")";
                return false;
            }
            _Out = _Args[++i];
            return true;
        };
        // Reads the value through the helper above, then checks it. For "--frames 0" the message
        // gives the allowed range and says that 0 is out of range; for "--frames ten" it quotes
        // the word instead.
        auto number = [&](long long _Min, unsigned long long _Max, unsigned long long& _Out) {
            std::string v;
            if (!value(v)) return false;
            const std::string range = "from " + std::to_string(_Min) + " to " + std::to_string(_Max);
            switch (ParseWhole(v, _Min, _Max, _Out)) {
            case Whole::OK:
                return true;
            case Whole::NOT_A_NUMBER:
                _Error = "option " + a + " needs a whole number " + range + ", not \"" + v + "\"";
                return false;
            case Whole::OUT_OF_RANGE:
                _Error = "option " + a + " needs a whole number " + range + "; " + v + " is out of range";
                return false;
            }
            // Each enumerator has returned by now; this line gives the lambda a result for a value
            // outside the enum.
            return false;
        };
        // Scratch for the options with a single number. It is as wide as the widest of them, the
        // seed, and the others narrow it after their range check.
        unsigned long long n = 0;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version" || a == "-V")
            o.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--validate-assets")
            o.validateAssets = true;
        else if (a == "--data-reference")
            o.dataReference = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--frame-stats")
            o.frameStats = true;
        else if (a == "--frame-stats-from") {
            if (!number(1, c_MaxFrames, n)) return std::nullopt;
            // Asking for a first frame also turns the statistics on, so --frame-stats need not be
            // given too.
            o.frameStats = true;
            o.frameStatsFrom = static_cast<int>(n);
        } else if (a == "--frames") {
            if (!number(1, c_MaxFrames, n)) return std::nullopt;
            o.frames = static_cast<int>(n);
        } else if (a == "--autoplay") {
            // The minimum of 1 lets the replay check below read a count above 0 as "--autoplay was
            // given".
            if (!number(1, c_MaxAutoplayMatches, n)) return std::nullopt;
            o.autoplay = static_cast<int>(n);
        } else if (a == "--seed") {
            // The seed may use all 64 bits, which is why the upper limits are passed as unsigned.
            if (!number(0, std::numeric_limits<std::uint64_t>::max(), n)) return std::nullopt;
            o.seed = n;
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
        } else if (a == "--record") {
            if (!value(o.recordPath)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replayPath)) return std::nullopt;
        } else if (a == "--audio-out") {
            if (!value(o.audioOutPath)) return std::nullopt;
        } else if (a == "--render-audio") {
            if (!value(o.renderAudioDir)) return std::nullopt;
        } else if (a == "--lang") {
            // Which languages exist is known once the assets are found: the program checks it.
            if (!value(o.language)) return std::nullopt;
        } else if (a == "--renderer") {
            // The word is kept as typed for the error message, while the option stores it in lower
            // case: "OpenGL" is accepted and becomes "opengl".
            std::string typed;
            if (!value(typed)) return std::nullopt;
            o.renderer = typed;
            for (char& c : o.renderer)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (o.renderer != "software" && o.renderer != "opengl") {
                _Error = "option --renderer needs software or opengl, not \"" + typed + "\"";
                return std::nullopt;
            }
        } else if (a == "--tap") {
            std::string v;
            if (!value(v)) return std::nullopt;
            const std::size_t colon = v.find(':');
            // The comma is searched from the colon on, so "1,2:3" has none and is refused. In
            // "30:270,480" the colon is at 2 and the comma at 6, which gives frame 30, x 270 and y
            // 480.
            const std::size_t comma = v.find(',', colon == std::string::npos ? 0 : colon);
            unsigned long long frame = 0, x = 0, y = 0;
            // The separators are tested first, so the pieces are cut only where both were found.
            // Anything extra, as in "30:270,480,5", ends up in the last piece and fails as a
            // number.
            if (colon == std::string::npos || comma == std::string::npos ||
                ParseWhole(v.substr(0, colon), 1, c_MaxFrames, frame) != Whole::OK ||
                ParseWhole(v.substr(colon + 1, comma - colon - 1), 0, c_MaxTapCoordinate, x) != Whole::OK ||
                ParseWhole(v.substr(comma + 1), 0, c_MaxTapCoordinate, y) != Whole::OK) {
                _Error = "option --tap needs F:X,Y (a frame from 1 to " + std::to_string(c_MaxFrames) +
                         ", pixels from 0 to " + std::to_string(c_MaxTapCoordinate) + "), not \"" + v + "\"";
                return std::nullopt;
            }
            o.taps.push_back({static_cast<int>(frame), static_cast<int>(x), static_cast<int>(y)});
        } else if (a == "--size") {
            std::string v;
            if (!value(v)) return std::nullopt;
            // Only a small x separates the sides: "1280x720" splits at 4 into 1280 and 720, while
            // "1280X720" is refused.
            const std::size_t x = v.find('x');
            unsigned long long w = 0, h = 0;
            if (x == std::string::npos ||
                ParseWhole(v.substr(0, x), c_MinWindowSide, c_MaxWindowSide, w) != Whole::OK ||
                ParseWhole(v.substr(x + 1), c_MinWindowSide, c_MaxWindowSide, h) != Whole::OK) {
                _Error = "option --size needs WxH (pixels from " + std::to_string(c_MinWindowSide) + " to " +
                         std::to_string(c_MaxWindowSide) + "), not \"" + v + "\"";
                return std::nullopt;
            }
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (a == "--drag") {
            std::string v;
            if (!value(v)) return std::nullopt;
            // F:X,Y:X2,Y2, every number whole.
            unsigned long long n[5] = {};
            // Separators in the order they must come; the fifth number has none and runs to the
            // end of the text.
            const char separators[] = {':', ',', ':', ','};
            std::size_t start = 0;
            bool ok = true;
            // Each round cuts one number and moves start past its separator. "10:100,200:300,400"
            // is cut at 2, 6, 10, 14 and its end, 18, giving 10, 100, 200, 300 and 400. The first
            // failure stops the loop, so a start computed from a missing separator is not used.
            for (int i = 0; i < 5 && ok; ++i) {
                const std::size_t end = i < 4 ? v.find(separators[i], start) : v.size();
                // The first number is the frame, counted from 1; the rest are pixels, from 0. The
                // frame's limit is lower by c_DragFrames, so that adding the drag's length stays
                // within c_MaxFrames.
                ok = end != std::string::npos &&
                     ParseWhole(v.substr(start, end - start), i == 0 ? 1 : 0,
                                i == 0 ? c_MaxFrames - c_DragFrames : c_MaxTapCoordinate, n[i]) == Whole::OK;
                start = end + 1;
            }
            if (!ok) {
                _Error = "option --drag needs F:X,Y:X2,Y2 (a frame from 1 to " +
                         std::to_string(c_MaxFrames - c_DragFrames) + ", pixels from 0 to " +
                         std::to_string(c_MaxTapCoordinate) + "), not \"" + v + "\"";
                return std::nullopt;
            }
            o.drags.push_back({static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                               static_cast<int>(n[3]), static_cast<int>(n[4])});
        } else {
            // Stray values land here too, and so does "--frames=10": a value has to be a word of
            // its own.
            _Error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    // A replay brings its own seed, progress and bot; a second source of them would make it
    // another run.
    if (!o.replayPath.empty() && !o.help) {
        // Only the first clash in this order is named: with both --seed and --record beside
        // --replay, the message speaks of --record. With --help the check is skipped.
        const char* clash = !o.recordPath.empty() ? "--record"
                            : o.autoplay > 0      ? "--autoplay"
                            : o.seed              ? "--seed"
                            : !o.taps.empty()     ? "--tap"
                            : !o.drags.empty()    ? "--drag"
                                                  : nullptr;
        if (clash) {
            _Error =
                std::string("option --replay plays a recorded run as it was: it cannot be combined with ") +
                clash;
            return std::nullopt;
        }
    }
    return o;
}
