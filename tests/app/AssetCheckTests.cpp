// --validate-assets on a copy of the shipped assets with one defect each: the defect is named
// once, the closing line counts problems, and the check never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "app/Program.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/FifoGuard.h"
#include "tests/engine/platform/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Swaps only the first occurrence of _From and writes the file back whole. The text is searched
// for exactly, spacing and quotes included, so reformatting a shipped asset makes the cases that
// edit it fail here.
void Replace(const fs::path& _File, const std::string& _From, const std::string& _To) {
    std::string text = TempDir::Read(_File);
    const auto at = text.find(_From);
    // A fatal assertion needs a function returning void, and it leaves only this function. The
    // calling case still goes on to run the check, on a file left as it was.
    ASSERT_NE(at, std::string::npos) << _From << " in " << _File;
    text.replace(at, _From.size(), _To);
    TempDir::Write(_File, text);
}

// What one run of the check shows from outside: its exit code and what it wrote to standard error.
struct Outcome {
    int rc = 0;
    std::vector<std::string> errors; // "error: " lines, without the prefix
    std::string closing;             // "N asset problems found"
};

// Runs the program's own entry point inside the test process, with standard error captured, and
// sorts the captured lines into an Outcome.
Outcome Check(const fs::path& _Assets) {
    // argv points into these strings, so the vector must stay alive and unchanged until the run
    // returns.
    std::vector<std::string> args{"lanebreaker", "--validate-assets", "--assets", _Assets.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // The capture has to start before the run and is ended by GetCapturedStderr. Only one capture
    // of a stream may be open at a time.
    testing::internal::CaptureStderr();
    Outcome o;
    o.rc = RunLanebreaker(static_cast<int>(argv.size()), argv.data());
    std::istringstream err(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(err, line);) {
        // rfind from position 0 can match only at the start of the line, so "error: " further
        // along does not count. The 7 is the length of that prefix.
        if (line.rfind("error: ", 0) == 0) o.errors.push_back(line.substr(7));
        // Without the final s this matches both "1 asset problem found" and "2 asset problems
        // found". Should several lines match, the last one is kept.
        if (line.find("asset problem") != std::string::npos) o.closing = line;
    }
    return o;
}
} // namespace

// Gives each test its own copy of the source assets, so that a test can damage files without
// touching the ones in the source tree.
class AssetCheckTest : public testing::Test {
protected:
    // The engine and the platform hold state for the whole process, so they are reset both before
    // and after each test.
    void SetUp() override {
        Engine::ResetForTests();
        Platform::Reset();
        fs::copy(LB_SOURCE_ASSETS_DIR, m_Assets, fs::copy_options::recursive);
    }
    void TearDown() override {
        Engine::ResetForTests();
        Platform::Reset();
    }

    // Must be declared before m_Assets, whose initialiser uses it: members are built in the order
    // of their declaration.
    TempDir m_Dir;
    fs::path m_Assets = m_Dir / "assets";
};

// The baseline for the other tests: they expect exit code 1 from a single defect, which means
// something only if the undamaged copy gives 0.
TEST_F(AssetCheckTest, TheShippedAssetsPass) {
    const Outcome o = Check(m_Assets);
    EXPECT_EQ(o.rc, 0);
    // errors[0] is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(o.errors.empty()) << o.errors[0];
    EXPECT_EQ(o.closing, "lanebreaker: 0 asset problems found");
}

// Each case spoils a fresh copy in one way, runs the check and compares the error lines with the
// text expected. Other error lines may come with the named one, as long as no line is written
// twice and the closing count includes them.
TEST_F(AssetCheckTest, EachDefectIsNamedOnceAndTheCountCountsProblems) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* named; // contained in exactly one error line
    };
    // The expected texts are fragments, so a case pins only the part of the message it spells out.
    const Case cases[] = {
        // A number no double holds ended the program with an uncaught exception before.
        {"a card with 1e400",
         [](const fs::path& _A) { Replace(_A / "Cards/Wall.json", "\"m_Cost\": 2", "\"m_Cost\": 1e400"); },
         "Cards/Wall.json: number overflow parsing '1e400' at line 12"},
        {"a misspelt settings field",
         [](const fs::path& _A) {
             Replace(_A / "Settings/MainObject.json", "\"m_HitPulseFactor\"", "\"m_HitPulseFactr\"");
         },
         "unknown field \"m_HitPulseFactr\" (did you mean \"m_HitPulseFactor\"?)"},
        {"a misspelt nested field",
         [](const fs::path& _A) {
             // The correct field stays beside the misspelt one, so no value goes missing and the
             // unknown name is the only defect.
             Replace(_A / "Settings/MainObject.json", "\"m_HitOffset\": 0.9",
                     "\"m_HitOfset\": 0.9, \"m_HitOffset\": 0.9");
         },
         "unknown field \"Player.m_HitOfset\" (did you mean \"Player.m_HitOffset\"?)"},
        {"an empty sprite", [](const fs::path& _A) { TempDir::Write(_A / "Sprites/bullet.svg", ""); },
         "Sprites/bullet.svg: is not a usable SVG: the file is empty"},
        {"a sprite that is no SVG",
         [](const fs::path& _A) { TempDir::Write(_A / "Sprites/slot.svg", "<html/>"); },
         "Sprites/slot.svg: is not a usable SVG: the root element is <html>, not <svg>"},
        {"a malformed sprite",
         [](const fs::path& _A) {
             // Neither <g> nor <svg> is closed. The expected text stops at the line number and
             // leaves the rest of the message open.
             TempDir::Write(_A / "Sprites/slot.svg", "<svg width=\"4\" height=\"4\"><g>");
         },
         "Sprites/slot.svg: is not a usable SVG: line 1"},
        {"a sprite declaring 20000 pixels",
         [](const fs::path& _A) {
             TempDir::Write(_A / "Sprites/icon_star.svg", "<svg width=\"20000\" height=\"20000\"/>");
         },
         "Sprites/icon_star.svg: declares a size of 20000 x 20000, beyond 4096 x 4096"},
        {"a sprite of too many path segments",
         [](const fs::path& _A) {
             std::string svg = "<svg width=\"4\" height=\"4\"><path d=\"M0 0";
             // The path is one M followed by 25000 relative lines, which gives the 25001 segments
             // in the expected message.
             for (int i = 0; i < 25000; ++i)
                 svg += " l1 0";
             TempDir::Write(_A / "Sprites/icon_star.svg", svg + "\"/></svg>");
         },
         "Sprites/icon_star.svg: draws 25001 path segments, beyond the 20000 a sprite may have"},
        {"a sprite declaring no pixels",
         [](const fs::path& _A) {
             TempDir::Write(_A / "Sprites/icon_star.svg", "<svg width=\"0\" height=\"0\"/>");
         },
         "Sprites/icon_star.svg: declares a size of 0 x 0, which draws nothing"},
        // What the designer drew in these was missing from the game, and the check said nothing.
        {"a sprite with text and a filter",
         [](const fs::path& _A) {
             TempDir::Write(
                 _A / "Sprites/icon_star.svg",
                 R"x(<svg width="8" height="8"><defs><filter id="f"/></defs><text>*</text></svg>)x");
         },
         "Sprites/icon_star.svg: uses <filter> and <text>, which the game does not draw"},
        // The tutor said "Drag the Cannon" over whichever card came first.
        {"a lesson card key that names no card",
         [](const fs::path& _A) {
             // The value is still a well-formed string, so this is found only by comparing it with
             // the keys of the cards.
             Replace(_A / "Settings/Tutorial.json", "\"m_DragAndDropCardKey\": \"Cannon\"",
                     "\"m_DragAndDropCardKey\": \"Canon\"");
         },
         "field \"DragAndDrop.m_DragAndDropCardKey\": no card has the key \"Canon\""},
        {"a misspelt field of an opponent's behaviour",
         [](const fs::path& _A) {
             Replace(_A / "AIProfiles/Rusher.json", "\"Pause\": { \"m_Kind\": \"Wait\" }",
                     "\"Pause\": { \"m_Kind\": \"Wait\", \"m_Knd\": \"Eco\" }");
         },
         "AIProfiles/Rusher.json: unknown field \"m_Behaviours.Pause.m_Knd\" (did you mean "
         "\"m_Behaviours.Pause.m_Kind\"?)"},
        {"a folder named as a card",
         [](const fs::path& _A) { fs::create_directories(_A / "Cards/Drafts.json"); },
         "Cards/Drafts.json is a folder, not a regular file; skipped"},
        {"a dangling link to a card",
         [](const fs::path& _A) { fs::create_symlink("../elsewhere/Old.json", _A / "Cards/Old.json"); },
         "Cards/Old.json is a symbolic link to \"../elsewhere/Old.json\", which does not exist; skipped"},
        // The check made no sound at all, and a recipe's typo passed.
        {"a misspelt recipe field",
         [](const fs::path& _A) {
             Replace(_A / "Sounds/Cards.json", "\"name\": \"CardPick\", \"bus\"",
                     "\"name\": \"CardPick\", \"buss\"");
         },
         "Sounds/Cards.json: unknown field \"sounds[0].buss\""},
        // The sound of a spell follows its card's key: a renamed recipe leaves the spell silent.
        {"a spell's recipe under another name",
         [](const fs::path& _A) {
             // The recipe itself stays valid. The error therefore names the sound that is asked
             // for, not the file that was edited.
             Replace(_A / "Sounds/Combat.json", "\"name\": \"SpellMeteor\"", "\"name\": \"Meteor\"");
         },
         "Sounds: the game plays \"SpellMeteor\", which no sound recipe makes"},
        {"the menu's loop gone", [](const fs::path& _A) { fs::remove(_A / "Music/Menu.json"); },
         "Music: the game plays \"Menu\", which no music score makes"},
        {"a FIFO named as a league",
         [](const fs::path& _A) { ::mkfifo((_A / "Leagues/9_Pipe.json").c_str(), 0644); },
         "Leagues/9_Pipe.json is a FIFO (named pipe), not a regular file; skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, copied from the unspoiled m_Assets, keeps the defects from
        // adding up. It is removed when the iteration ends.
        TempDir dir;
        const fs::path assets = dir / "assets";
        fs::copy(m_Assets, assets, fs::copy_options::recursive);
        c.spoil(assets);
        // Should a FIFO be opened, this lets the reader go on instead of hanging the suite.
        std::unique_ptr<FifoGuard> guard;
        // The FIFO made by the case is removed first, so that the guard can take over the same
        // path. A plain FIFO would block whoever opens it for reading until a writer came.
        if (fs::is_fifo(assets / "Leagues/9_Pipe.json")) {
            fs::remove(assets / "Leagues/9_Pipe.json");
            guard = std::make_unique<FifoGuard>(assets / "Leagues/9_Pipe.json");
        }

        const Outcome o = Check(assets);

        EXPECT_EQ(o.rc, 1);
        int named = 0;
        std::map<std::string, int> times;
        for (const std::string& e : o.errors) {
            // named counts the lines holding the expected fragment, while times counts identical
            // whole lines, which also catches a repeat of some other error.
            named += e.find(c.named) != std::string::npos;
            ++times[e];
        }
        EXPECT_EQ(named, 1) << c.named;
        for (const auto& [line, n] : times)
            EXPECT_EQ(n, 1) << "written " << n << " times: " << line;
        // The closing line is rebuilt from the number of error lines: one gives "1 asset problem
        // found", two give "2 asset problems found". A problem printed but not counted, or counted
        // but not printed, fails here.
        EXPECT_EQ(o.closing, "lanebreaker: " + std::to_string(o.errors.size()) + " asset problem" +
                                 (o.errors.size() == 1 ? "" : "s") + " found");
        // In the cases without a FIFO guard is null and the condition is simply false.
        EXPECT_FALSE(guard && guard->WasOpened());
    }
}

// Starts a real autoplay run on spoiled assets and expects it to end with exit code 1, with the
// defect and the reason on standard error.
TEST_F(AssetCheckTest, AutoplayOnAssetsWithProblemsStopsWithThemBeforePlaying) {
    // A card that does not load would be left out of the balance table, and a run that went on
    // would report on a game without it; a sprite the headless bot never draws is a problem all
    // the same, as the check says.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* named;
    };
    // The cost is removed together with its comma, so the card remains valid JSON and the error is
    // about the missing field.
    const Case cases[] = {
        {"a card without its cost",
         [](const fs::path& _A) { Replace(_A / "Cards/Laser.json", "\"m_Cost\": 6,", ""); },
         "Cards/Laser.json: field \"m_Cost\": missing"},
        {"an empty sprite", [](const fs::path& _A) { TempDir::Write(_A / "Sprites/bullet.svg", ""); },
         "Sprites/bullet.svg: is not a usable SVG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path assets = dir / "assets";
        fs::copy(m_Assets, assets, fs::copy_options::recursive);
        c.spoil(assets);
        // The progress and the recording are directed into this case's folder, next to the assets,
        // so that the test can look for them afterwards.
        std::vector<std::string> args{"lanebreaker", "--headless",
                                      "--autoplay",  "3",
                                      "--seed",      "1",
                                      "--assets",    assets.string(),
                                      "--prefs",     (dir / "prefs.json").string(),
                                      "--record",    (dir / "run.replay").string()};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        // Both streams are captured because they are judged differently: errors belong on standard
        // error, and standard output has to stay empty.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int rc = RunLanebreaker(static_cast<int>(argv.size()), argv.data());
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();

        EXPECT_EQ(rc, 1);
        // The whole text is searched here, without counting how often the defect is named.
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
        EXPECT_NE(err.find("autoplay plays only on assets that pass --validate-assets"), std::string::npos)
            << err;
        // Not a match played, nor a summary, nor progress or a recording written.
        EXPECT_EQ(out, "");
        EXPECT_FALSE(fs::exists(dir / "prefs.json"));
        EXPECT_FALSE(fs::exists(dir / "run.replay"));
        // SetUp and TearDown run once for the test, not once for each case, so the loop resets the
        // shared state itself before the next run.
        Engine::ResetForTests();
        Platform::Reset();
    }
}
