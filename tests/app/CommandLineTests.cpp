// The options as typed: what each word becomes, and the one line a mistake gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "app/CommandLine.h"
#include "tests/engine/platform/TempDir.h"

// Flags and options that take a value are mixed in one command line, so an option that swallowed
// the word after it, or failed to take its value, would upset a neighbour. Options not given here,
// such as --autoplay, --tap and --drag, are read by the table in the next test.
TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    // The seed is 2^64-1, the largest unsigned 64-bit number. Parsing through a signed 64-bit
    // type, which ends at 9223372036854775807, would lose it.
    const auto o = ParseCommandLine({"--headless",
                                     "--frames",
                                     "3600",
                                     "--seed",
                                     "18446744073709551615",
                                     "--prefs",
                                     "p.json",
                                     "--remote-config",
                                     "r.json",
                                     "--assets",
                                     "a",
                                     "--scene",
                                     "Game",
                                     "--screenshot",
                                     "s.png",
                                     "--validate-assets",
                                     "--data-reference",
                                     "--fullscreen",
                                     "--verbose",
                                     "--audio-out",
                                     "mix.wav",
                                     "--frame-stats"},
                                    error);
    // Must stop the test on failure: the lines below dereference the optional, which is undefined
    // when it is empty.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 3600);
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->prefsPath, "p.json");
    EXPECT_EQ(o->remoteConfigPath, "r.json");
    EXPECT_EQ(o->assetsDir, "a");
    EXPECT_EQ(o->scene, "Game");
    EXPECT_EQ(o->screenshotPath, "s.png");
    EXPECT_TRUE(o->validateAssets);
    EXPECT_TRUE(o->dataReference);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_TRUE(o->verbose);
    EXPECT_EQ(o->audioOutPath, "mix.wav");
    EXPECT_TRUE(o->frameStats);

    // No words at all is a valid command line and gives the defaults, not an error.
    const auto none = ParseCommandLine({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    // Zero can stand for "not given" because --frames 0 is refused as out of range, so nobody can
    // type it.
    EXPECT_EQ(none->frames, 0);
    // A seed of 0 is a legal choice, so an absent seed needs a state of its own: an empty
    // optional, not zero.
    EXPECT_EQ(none->seed, std::nullopt);
    EXPECT_FALSE(none->frameStats);
}

// Holds the accepted side of each limit, while the next test holds the refused side. For --frames,
// 2147483647 passes here and 2147483648 fails there; a change to a range has to move both.
TEST(CommandLineTest, NumbersAtTheEndsOfTheirRangesAreAccepted) {
    struct Case {
        std::vector<std::string> args;
        // Each row brings its own check, because the rows look at different fields of the options.
        std::function<bool(const LaunchOptions&)> holds;
    };
    // Some rows are less plain than they look. "-0" is a whole number equal to 0, so it passes
    // although "-1" does not. 9223372036854775808 is 2^63, the first seed that a signed 64-bit
    // integer cannot hold. A lone "-" counts as a value, and "./--headless" is how a file with an
    // option's name is given. The renderer's name is stored in lower case whatever case was typed.
    const Case cases[] = {
        {{"--frames", "1"}, [](const LaunchOptions& _O) { return _O.frames == 1; }},
        {{"--frames", "2147483647"}, [](const LaunchOptions& _O) { return _O.frames == 2147483647; }},
        {{"--autoplay", "1"}, [](const LaunchOptions& _O) { return _O.autoplay == 1; }},
        // Counting from a frame is measuring: it needs no second option.
        {{"--frame-stats-from", "2147483647"},
         [](const LaunchOptions& _O) { return _O.frameStats && _O.frameStatsFrom == 2147483647; }},
        {{"--autoplay", "1000000"}, [](const LaunchOptions& _O) { return _O.autoplay == 1000000; }},
        {{"--seed", "0"}, [](const LaunchOptions& _O) { return _O.seed == 0u; }},
        {{"--seed", "-0"}, [](const LaunchOptions& _O) { return _O.seed == 0u; }},
        {{"--seed", "9223372036854775808"},
         [](const LaunchOptions& _O) { return _O.seed == 9223372036854775808ull; }},
        {{"--prefs", "-"}, [](const LaunchOptions& _O) { return _O.prefsPath == "-"; }},
        {{"--prefs", "./--headless"}, [](const LaunchOptions& _O) { return _O.prefsPath == "./--headless"; }},
        {{"--tap", "1:0,0"},
         [](const LaunchOptions& _O) {
             // The lowest tap there is: frames count from 1, pixels from 0. The fields are frame,
             // x, y.
             return _O.taps == std::vector<ScriptedTap>{{1, 0, 0}};
         }},
        {{"--tap", "2147483647:100000,100000"},
         [](const LaunchOptions& _O) {
             // The highest tap: the frame goes up to the largest 32-bit int, each coordinate up to
             // 100000.
             return _O.taps == std::vector<ScriptedTap>{{2147483647, 100000, 100000}};
         }},
        {{"--tap", "3:5,6", "--tap", "1:7,8"},
         [](const LaunchOptions& _O) {
             // A repeated --tap adds to the list in typed order and is not sorted by frame: frame
             // 3 stays ahead of frame 1. Code that plays the taps cannot take the first one for
             // the earliest.
             return _O.taps == std::vector<ScriptedTap>{{3, 5, 6}, {1, 7, 8}};
         }},
        {{"--size", "720x1280"},
         [](const LaunchOptions& _O) { return _O.windowWidth == 720 && _O.windowHeight == 1280; }},
        {{"--renderer", "software"}, [](const LaunchOptions& _O) { return _O.renderer == "software"; }},
        {{"--renderer", "OpenGL"}, [](const LaunchOptions& _O) { return _O.renderer == "opengl"; }},
        {{"--drag", "40:300,860:330,520"},
         [](const LaunchOptions& _O) {
             // The text 40:300,860:330,520 becomes frame 40, start (300,860) and end (330,520), in
             // that field order.
             return _O.drags == std::vector<ScriptedDrag>{{40, 300, 860, 330, 520}};
         }},
    };
    for (const Case& c : cases) {
        // Names the row in a failure by its first two words, so a row here needs at least two; a
        // shorter one would index past its vector.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::string error;
        const auto o = ParseCommandLine(c.args, error);
        // An assertion, not an expectation, since the check below dereferences the result. It ends
        // the whole test, so the rows after a refused one do not run.
        ASSERT_TRUE(o) << error;
        EXPECT_TRUE(c.holds(*o));
    }
}

// A refused command line gives an empty optional and a message in the error string. The rows pin
// the wording, because that one line is what the player gets to read.
TEST(CommandLineTest, EachMistakeIsOneLineSayingWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        // The start of the message, not necessarily the whole of it: the loop compares it as a
        // prefix.
        const char* error;
    };
    // Numbers fail in two ways. "-3" and "2147483648" are whole numbers outside the range and are
    // repeated bare; "1.5", "ten", " 5" and "+5" are not accepted as whole numbers and are quoted.
    // The 30-digit seed fits no 64-bit type, yet must still be called out of range. The last frame
    // of --drag is 2147483639, eight below that of --tap. The --replay conflicts are found in
    // either order, as the row with --drag in front shows.
    const Case cases[] = {
        {{"--prefs"}, "option --prefs needs a value"},
        // The path was forgotten: the next option is not taken for a file name.
        {{"--prefs", "--headless"},
         "option --prefs needs a value, but \"--headless\" is an option (for a file of that name, write "
         "./--headless)"},
        {{"--assets", "-h"}, "option --assets needs a value, but \"-h\" is an option"},
        {{"--scene", "--frames", "3"}, "option --scene needs a value, but \"--frames\" is an option"},
        {{"--frames", "0"}, "option --frames needs a whole number from 1 to 2147483647; 0 is out of range"},
        {{"--frames", "-3"}, "option --frames needs a whole number from 1 to 2147483647; -3 is out of range"},
        {{"--frames", "2147483648"},
         "option --frames needs a whole number from 1 to 2147483647; 2147483648 is out of range"},
        {{"--frames", "1.5"}, "option --frames needs a whole number from 1 to 2147483647, not \"1.5\""},
        {{"--frames", "ten"}, "option --frames needs a whole number from 1 to 2147483647, not \"ten\""},
        {{"--frames", ""}, "option --frames needs a whole number from 1 to 2147483647, not \"\""},
        {{"--frames", " 5"}, "option --frames needs a whole number from 1 to 2147483647, not \" 5\""},
        {{"--frames", "+5"}, "option --frames needs a whole number from 1 to 2147483647, not \"+5\""},
        // Above 2^63-1 but a whole number all the same: its range is what to say.
        {{"--seed", "18446744073709551616"},
         "option --seed needs a whole number from 0 to 18446744073709551615; 18446744073709551616 is out of "
         "range"},
        {{"--seed", "123456789012345678901234567890"},
         "option --seed needs a whole number from 0 to 18446744073709551615; 123456789012345678901234567890 "
         "is "
         "out of range"},
        {{"--seed", "-1"},
         "option --seed needs a whole number from 0 to 18446744073709551615; -1 is out of range"},
        {{"--seed", "0x10"},
         "option --seed needs a whole number from 0 to 18446744073709551615, not \"0x10\""},
        {{"--frame-stats-from", "0"},
         "option --frame-stats-from needs a whole number from 1 to 2147483647; 0 is out of range"},
        {{"--autoplay", "0"}, "option --autoplay needs a whole number from 1 to 1000000; 0 is out of range"},
        {{"--autoplay", "1000001"},
         "option --autoplay needs a whole number from 1 to 1000000; 1000001 is out of range"},
        {{"--size", "720"}, "option --size needs WxH (pixels from 90 to 8192), not \"720\""},
        {{"--size", "10x1280"}, "option --size needs WxH (pixels from 90 to 8192), not \"10x1280\""},
        // SDL's own names are for SDL_RENDER_DRIVER; the option takes the two the game is made for.
        {{"--renderer", "vulkan"}, "option --renderer needs software or opengl, not \"vulkan\""},
        {{"--renderer"}, "option --renderer needs a value"},
        {{"--drag", "40:300,860"},
         "option --drag needs F:X,Y:X2,Y2 (a frame from 1 to 2147483639, pixels from 0 to 100000), not "
         "\"40:300,860\""},
        {{"--drag", "0:1,2:3,4"},
         "option --drag needs F:X,Y:X2,Y2 (a frame from 1 to 2147483639, pixels from 0 to 100000), not "
         "\"0:1,2:3,4\""},
        {{"--drag", "5:1,2:3,-4"},
         "option --drag needs F:X,Y:X2,Y2 (a frame from 1 to 2147483639, pixels from 0 to 100000), not "
         "\"5:1,2:3,-4\""},
        {{"--tap", "12"},
         "option --tap needs F:X,Y (a frame from 1 to 2147483647, pixels from 0 to 100000), not "
         "\"12\""},
        {{"--tap", "0:10,10"},
         "option --tap needs F:X,Y (a frame from 1 to 2147483647, pixels from 0 to 100000), "
         "not \"0:10,10\""},
        {{"--tap", "5:10"},
         "option --tap needs F:X,Y (a frame from 1 to 2147483647, pixels from 0 to 100000), not "
         "\"5:10\""},
        {{"--tap", "5:-1,10"},
         "option --tap needs F:X,Y (a frame from 1 to 2147483647, pixels from 0 to 100000), "
         "not \"5:-1,10\""},
        {{"--tap", "5:10,10,3"},
         "option --tap needs F:X,Y (a frame from 1 to 2147483647, pixels from 0 to "
         "100000), not \"5:10,10,3\""},
        {{"--headless", "--bogus"}, "unknown option \"--bogus\" (see --help)"},
        // A replay brings its own seed, progress and input: another source would make another run.
        {{"--replay", "r", "--seed", "1"},
         "option --replay plays a recorded run as it was: it cannot be combined with --seed"},
        {{"--replay", "r", "--autoplay", "2"},
         "option --replay plays a recorded run as it was: it cannot be combined with --autoplay"},
        {{"--replay", "r", "--record", "s"},
         "option --replay plays a recorded run as it was: it cannot be combined with --record"},
        {{"--replay", "r", "--tap", "5:10,10"},
         "option --replay plays a recorded run as it was: it cannot be combined with --tap"},
        {{"--drag", "5:10,10:20,20", "--replay", "r"},
         "option --replay plays a recorded run as it was: it cannot be combined with --drag"},
        {{"game.json"}, "unknown option \"game.json\" (see --help)"},
    };
    for (const Case& c : cases) {
        std::string line;
        // Rows have from one to four words, so the trace joins them all instead of picking the
        // first two.
        for (const std::string& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error));
        // Searching backwards from position 0 can match only at index 0, so this is a "starts
        // with" test. A plain find would also accept the expected text in the middle of another
        // message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // Not even a line break at the end is allowed, so whoever prints the message has to end
        // the line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(CommandLineTest, TheHelpNamesEveryOption) {
    const std::string help = CommandLineHelp();
    // This list is kept by hand, so a new option is looked for here only once it is added. The
    // manual page test below takes its names from the help itself.
    for (const char* option :
         {"--headless", "--frames", "--autoplay", "--seed", "--prefs", "--remote-config", "--assets",
          "--scene", "--screenshot", "--record", "--replay", "--validate-assets", "--data-reference",
          "--fullscreen", "--verbose", "--frame-stats", "--frame-stats-from", "--help", "--version"}) {
        // The line break and two spaces tie the match to the start of an indented line, so an
        // option merely mentioned in another one's description does not count.
        const std::size_t at = help.find(std::string("\n  ") + option);
        // Must stop here when nothing is found, or the index below would be computed from npos.
        ASSERT_NE(at, std::string::npos) << option;
        // The 3 skips the line break and the two spaces. "--frames" has 8 characters, so its next
        // character is at + 11. Checking it keeps a longer name from passing for a shorter one:
        // "--frame-stats-from" also begins with "--frame-stats", but a dash follows there.
        const char after = help[at + 3 + std::char_traits<char>::length(option)];
        EXPECT_TRUE(after == ' ' || after == ',') << option;
    }
    // Every option is built: the help promises nothing still to come.
    EXPECT_EQ(help.find("not built yet"), std::string::npos);
}

// The manual page is written by hand from the help: an option added to one and not the other is
// caught here, whichever was forgotten.
TEST(CommandLineTest, TheManualPageAndTheHelpNameTheSameOptions) {
    // The page is found from the source tree's assets folder, one level up. The macro must not end
    // in a slash, or parent_path would only drop the slash and stay inside assets.
    const std::filesystem::path page = std::filesystem::path(LB_SOURCE_ASSETS_DIR).parent_path() /
                                       "packaging" / "linux" / "lanebreaker.6.in";
    std::string roff = TempDir::Read(page);
    ASSERT_FALSE(roff.empty()) << page;
    // Roff writes a literal dash as a backslash and a dash, so "\-\-frames" has to become
    // "--frames" before names can be compared. The replacement holds no backslash, so going on
    // from the same position cannot loop for ever.
    for (std::size_t at = roff.find("\\-"); at != std::string::npos; at = roff.find("\\-", at))
        roff.replace(at, 2, "-");

    // The help's lines open with "  --frames N"; the page's entries with ".TP", then ".BI --frames".
    auto optionAfter = [](const std::string& _Line, const std::string& _Prefix) {
        // Both dashes are required right after the prefix, so other lines, short options among
        // them, give an empty string, which the callers skip.
        if (_Line.rfind(_Prefix + "--", 0) != 0) return std::string();
        const std::size_t from = _Prefix.size();
        // The name ends at the first character that is neither a lower-case letter nor a dash. In
        // "  --frames N" it starts at 2 and ends at 10, giving the eight characters of "--frames".
        // An option with a digit or a capital in its name would be cut short here.
        const std::size_t end = _Line.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", from);
        return _Line.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    // Sets, so the two texts may list their options in different orders, and a name found twice
    // counts once.
    std::set<std::string> help, manual;
    std::istringstream helpLines(CommandLineHelp());
    for (std::string line; std::getline(helpLines, line);)
        if (const std::string o = optionAfter(line, "  "); !o.empty()) help.insert(o);
    std::istringstream pageLines(roff);
    bool entry = false;
    for (std::string line; std::getline(pageLines, line);) {
        if (entry)
            for (const char* macro : {".B ", ".BI ", ".BR "})
                if (const std::string o = optionAfter(line, macro); !o.empty()) manual.insert(o);
        // Set after the line has been looked at, so the flag speaks of the line before. Set any
        // earlier, the ".TP" line itself would be tried as the entry. The comparison is exact: a
        // ".TP" with an indent argument would not open an entry.
        entry = line == ".TP";
    }
    // If the help's layout changed so that no line matched, two empty sets could compare equal.
    // The floor of ten keeps that from passing.
    EXPECT_GE(help.size(), 10u);
    EXPECT_EQ(manual, help);
}
