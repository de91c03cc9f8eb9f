// The program run in-process, as `lanebreaker ARGS...`: what it reads, writes and leaves alone.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Program.h"
#include "app/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/FifoGuard.h"
#include "tests/engine/platform/TempDir.h"

namespace fs = std::filesystem;

namespace {
// Sets an environment variable (or unsets it, for null) for the life of the object.
class ScopedEnv final {
public:
    // The old value is copied into a string before anything changes, because setenv may invalidate
    // the pointer that getenv returned.
    ScopedEnv(const char* _Name, const char* _Value) : m_Name(_Name) {
        if (const char* old = std::getenv(_Name)) m_Old = old;
        // Null removes the variable, which is not the same as setting it to an empty text.
        if (_Value)
            ::setenv(_Name, _Value, 1);
        else
            ::unsetenv(_Name);
    }
    // An empty m_Old means that the variable did not exist before, so it is removed again instead
    // of being left behind empty.
    ~ScopedEnv() {
        if (m_Old)
            ::setenv(m_Name, m_Old->c_str(), 1);
        else
            ::unsetenv(m_Name);
    }
    // A copy would restore the old value a second time, perhaps after someone else had changed it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // The pointer is kept, not the text, and is used again in the destructor, so the name must
    // outlive the object. A string literal does.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

// lstat does not follow links, so a link to a device does not count as one. A path that cannot be
// read gives false, which lets a test skip itself where the device is absent.
bool IsCharDevice(const char* _Path) {
    struct stat s {};
    return ::lstat(_Path, &s) == 0 && S_ISCHR(s.st_mode);
}

// Every name under a folder, recursively, with each regular file's text.
std::map<std::string, std::string> Snapshot(const fs::path& _Folder) {
    // Keyed by relative path and sorted, so two snapshots compare equal whatever order the folder
    // was read in.
    std::map<std::string, std::string> all;
    // Links to folders are not entered by default, so such a link is a single entry and its target
    // is not walked through it.
    for (const auto& e : fs::recursive_directory_iterator(_Folder)) {
        const std::string name = fs::relative(e.path(), _Folder).string();
        // is_regular_file follows links, hence the second condition: a link is recorded as a link
        // and not with its target's text. A FIFO is not opened either, since reading one can
        // block.
        all[name] =
            e.is_regular_file() && !e.is_symlink() ? TempDir::Read(e.path()) : std::string("(not a file)");
    }
    return all;
}

// Progress made in a frame, then a stop signal, as if the player pressed Ctrl+C there.
class SignalOnThirdFrame final : public Component {
public:
    // Static because the scene's lambda creates the component, which leaves the test no object to
    // hold. They outlive a run, so the test sets them before each one.
    static inline int s_Signal = SIGTERM;
    static inline int s_UpdatesAfterSignal = 0;
    void Update() override {
        // Frames one and two do nothing. The third stores the progress and then raises the signal,
        // in that order, so the value is in the store before the program hears that it must stop.
        // Updates from the fourth frame on are only counted.
        if (++m_Frames == 3) {
            Platform::Prefs().SetInt("WinCount", 7);
            // raise does not return until the handler has run, and then this frame goes on to its
            // end.
            std::raise(s_Signal);
        } else if (m_Frames > 3) {
            ++s_UpdatesAfterSignal;
        }
    }

private:
    int m_Frames = 0;
};
} // namespace

// Engine and Platform keep state for the whole process, and the program runs inside the test's
// process. Both are therefore reset before and after each test; a test that runs the program again
// and needs a clean start resets them in between.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        Platform::Reset();
    }
    void TearDown() override {
        Engine::ResetForTests();
        Platform::Reset();
    }

    // Returns the program's exit code. The arguments are taken by value because argv needs
    // writable strings that live as long as the call, and the pointers are gathered after the
    // program's name is put in front, since inserting moves the strings. No null pointer follows
    // the last argument; the count marks the end.
    static int Run(std::vector<std::string> _Args) {
        _Args.insert(_Args.begin(), "lanebreaker");
        std::vector<char*> argv;
        for (std::string& a : _Args)
            argv.push_back(a.data());
        return RunLanebreaker(static_cast<int>(argv.size()), argv.data());
    }

    // Each test gets a fixture of its own, and with it a folder of its own.
    TempDir m_Dir;
};

TEST_F(ProgramTest, CheckingTheAssetsReadsNoProgressAndWritesNothing) {
    // A broken progress file and a stray temporary file would both be dealt with by a game run.
    TempDir::Write(m_Dir / "data" / "lanebreaker" / "prefs.json", "{ broken");
    TempDir::Write(m_Dir / "data" / "lanebreaker" / "prefs.json.tmp", "half a save");
    TempDir::Write(m_Dir / "data" / "lanebreaker" / "remote-config.json", "{ broken too");
    // Holds the files' texts as well as their names, so a repaired, renamed or removed file would
    // show in the comparison at the end.
    const auto before = Snapshot(m_Dir.Path());
    // Points the default progress folder at the broken files, so the run without --prefs would
    // meet them too. HOME is moved along with it, which keeps the player's real folder out of the
    // test.
    ScopedEnv xdg("XDG_DATA_HOME", (m_Dir / "data").c_str());
    ScopedEnv home("HOME", m_Dir.Path().c_str());
    LogCapture log;

    EXPECT_EQ(Run({"--validate-assets"}), 0);
    // The second run names the broken file outright: even a progress file that was asked for is
    // not read when the assets are checked.
    EXPECT_EQ(Run({"--validate-assets", "--prefs", (m_Dir / "data" / "lanebreaker" / "prefs.json").string()}),
              0);

    EXPECT_EQ(Snapshot(m_Dir.Path()), before);
    // Silence matters as well as the unchanged files: a file that was read and found broken could
    // be expected to leave a word in the log.
    EXPECT_FALSE(log.Contains("prefs"));
    EXPECT_FALSE(log.Contains("remote config"));
}

TEST_F(ProgramTest, AProgressPathThatIsNotARegularFileIsNamedAndTheGameRunsWithoutIt) {
    struct Case {
        const char* what;
        // Null for the FIFO, which is made by a guard object instead. The guard has to live
        // through the run to tell afterwards whether the FIFO was opened.
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    const Case cases[] = {
        {"a link to /dev/null", [](const fs::path& _P) { fs::create_symlink("/dev/null", _P); },
         "which is a character device, not a regular file"},
        {"a folder", [](const fs::path& _P) { fs::create_directories(_P); }, "is a folder"},
        {"a FIFO", nullptr, "is a FIFO (named pipe)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each row, so the listing before and after holds that row's entry
        // alone.
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        std::unique_ptr<FifoGuard> fifo;
        if (c.make)
            c.make(prefs);
        else
            fifo = std::make_unique<FifoGuard>(prefs);
        // Taken once the odd entry exists. A temporary file, or a damaged file set aside next to
        // it, would be an extra name afterwards.
        const auto before = TempDir::List(dir.Path());
        LogCapture log;

        EXPECT_EQ(Run({"--headless", "--frames", "30", "--prefs", prefs.string()}), 0);

        // Exactly one warning each for the cause and for the consequence, so 30 frames do not
        // repeat them. The run still ends with 0.
        EXPECT_EQ(log.Count(LogLevel::WARNING, c.said), 1);
        EXPECT_EQ(log.Count(LogLevel::WARNING, "progress will not be kept"), 1);
        EXPECT_EQ(TempDir::List(dir.Path()), before);
        if (fifo) {
            // Not opening it is the point: opening a FIFO that has nobody at the other end can
            // block for ever.
            EXPECT_FALSE(fifo->WasOpened());
            EXPECT_TRUE(fifo->StillThere());
        }
    }
    // Checked after the rows, because a save that followed the link and put a regular file in the
    // place of its target would have harmed the whole machine.
    EXPECT_TRUE(IsCharDevice("/dev/null"));
}

TEST_F(ProgramTest, WithoutHomeTheProgressFolderIsNamed) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    // With neither variable set, the progress folder is made under the current folder, so the test
    // moves into its temporary folder for the run.
    const fs::path oldCwd = fs::current_path();
    fs::current_path(m_Dir.Path());
    LogCapture log;

    const int rc = Run({"--headless", "--frames", "2"});

    // Moved back before the checks, and before the temporary folder the process stood in goes
    // away.
    fs::current_path(oldCwd);
    EXPECT_EQ(rc, 0);
    // The canonical path is compared because the temporary folder may be reached through a link,
    // while the system reports the current folder with its links resolved.
    EXPECT_EQ(log.Count(LogLevel::WARNING,
                        "neither XDG_DATA_HOME nor HOME is set, so the progress file goes in the "
                        "folder " +
                            (fs::canonical(m_Dir.Path()) / "lanebreaker").string()),
              1);
}

// A screenshot is the same picture on every machine: the player's window settings play no part
// in it, and it leaves them as they were.
TEST_F(ProgramTest, AScreenshotNeitherReadsNorWritesThePlayersWindowSettings) {
    const fs::path config = m_Dir / "config";
    TempDir::Write(config / "lanebreaker" / "window.json",
                   "{\"x\": 10, \"y\": 10, \"width\": 200, \"height\": 300, \"fullscreen\": true}");
    // Taken after the settings are written, so it also catches a run that writes them back in
    // another layout.
    const auto before = Snapshot(config);
    ScopedEnv xdg("XDG_CONFIG_HOME", config.c_str());
    const fs::path shot = m_Dir / "shot.png";
    ASSERT_EQ(Run({"--screenshot", shot.string(), "--prefs", (m_Dir / "p.json").string(), "--frames", "2"}),
              0);
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    // 540 x 960 is neither the 200 x 300 of the settings file nor the size of a fullscreen
    // display, so a run that had read the settings would give itself away.
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);
    SDL_FreeSurface(picture);
    EXPECT_EQ(Snapshot(config), before);
}

TEST_F(ProgramTest, AHeadlessRunQuitsOnAStopSignalTheWayAClosedWindowDoesKeepingTheProgress) {
    // The scene exists for this test alone: one object whose component raises the signal from
    // inside a frame, so the moment does not depend on timing.
    SceneManager::RegisterScene("ProgramTest_Signal",
                                [] { GameObject::Create("Signaller")->AddComponent<SignalOnThirdFrame>(); });
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        Application::Reset();
        SignalOnThirdFrame::s_Signal = signal;
        SignalOnThirdFrame::s_UpdatesAfterSignal = 0;
        // Named by the signal's number, so each round starts without progress. On a shared file,
        // the 7 stored by the first round would hide a second one that saved nothing.
        const fs::path prefs = m_Dir / (std::to_string(signal) + ".json");
        LogCapture log;

        // --frames only bounds the run should the signal be missed.
        EXPECT_EQ(Run({"--headless", "--scene", "ProgramTest_Signal", "--prefs", prefs.string(), "--frames",
                       "600"}),
                  0);

        // The quit may take effect at the end of the frame or one frame later. Had the signal been
        // missed, the 600 frames would have left 597 updates after the third.
        EXPECT_LE(SignalOnThirdFrame::s_UpdatesAfterSignal, 1);
        // Read back from the disk by a new store: the value set just before the signal must have
        // been saved on the way out.
        EXPECT_EQ(JsonPrefsStore(prefs).GetInt("WinCount", 0), 7);
    }
    // The program's handlers are gone once it returns.
    struct sigaction now {};
    // With no new action given, sigaction only reports the present one. Were the program's handler
    // still in place, a later Ctrl+C would not end the test program in the default way.
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(ProgramTest, AutoplayFromAFreshStoreTapsThroughThePlacementLessonAndTheSameSeedPrintsTheSameLines) {
    std::string outputs[2];
    std::vector<std::string> lesson;
    bool draggedInLesson = false;
    // Two whole runs with one seed, each from a progress file that does not exist yet. The lines
    // are compared after the loop.
    for (std::string& output : outputs) {
        // The distance from the start of the array is the round's number, so the files are
        // autoplay0.json and autoplay1.json.
        const fs::path prefs = m_Dir / ("autoplay" + std::to_string(&output - outputs) + ".json");
        LogCapture log;
        // Google Test allows one capture of stdout at a time, so it must be ended before the next
        // round begins another.
        testing::internal::CaptureStdout();
        const int rc = Run({"--headless", "--autoplay", "1", "--seed", "11", "--prefs", prefs.string()});
        output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, 0) << output;
        // The lesson is stored as completed, which only its last OK does.
        EXPECT_EQ(JsonPrefsStore(prefs).GetInt("TutoDragAndDrop", 0), 1);
        // What the bot did in the lesson, and whether the lesson's card went down between the
        // two OKs (the lesson's drag phase stops the clock until it does).
        lesson.clear();
        // Cleared in each round, so what is checked after the loop comes from the second run.
        draggedInLesson = false;
        // The log is read as a small state machine. Lines about the lesson are collected without
        // their coordinates, and a drag counts only while exactly one has been collected, that is
        // between the first OK and the second. Drags in the match that follows come when two are
        // collected and are ignored.
        for (const std::string& line : log.Messages(LogLevel::DEBUG)) {
            if (line.find("placement lesson") != std::string::npos)
                lesson.push_back(line.substr(0, line.find(" at (")));
            else if (lesson.size() == 1 && line.find("autoplay: drags ") == 0)
                draggedInLesson = true;
        }
        // The second run must not inherit anything the first left in the process, or equal lines
        // would prove nothing about the seed.
        Engine::ResetForTests();
        Platform::Reset();
    }
    // The tutor's OK, the lesson's card dragged onto the grid with the clock stopped, the OK
    // after the turret has been seen wearing out; the match then played to its end.
    const std::vector<std::string> expected = {
        "autoplay: taps the tutor's OK in the placement lesson's Intro phase",
        "autoplay: taps the tutor's OK in the placement lesson's LifeDepletion phase",
    };
    // The whole list is compared, so a tap too many, one too few or the wrong order fails as well.
    EXPECT_EQ(lesson, expected);
    EXPECT_TRUE(draggedInLesson);
    EXPECT_NE(outputs[0].find("match 1: "), std::string::npos) << outputs[0];
    EXPECT_NE(outputs[0].find(", league Bronze\n"), std::string::npos) << outputs[0];
    EXPECT_NE(outputs[0].find("summary: 1 matches"), std::string::npos) << outputs[0];
    // The complete output of both runs, not just the summary: a match that went differently and
    // ended alike would still show.
    EXPECT_EQ(outputs[0], outputs[1]);
}

// The bot finds its buttons by what they are, not by what they say: every language, the
// developers' pseudo-language among them, plays the same matches for the same seed, and the
// printed lines (a developer's log, in English) are the same. Each run's texts all come from
// its table: a key a table lacks would be a warning or an error naming it.
TEST_F(ProgramTest, AutoplayPrintsTheSameMatchesInEveryLanguage) {
    std::string english;
    // English has to come first, since the loop takes the first run's output as the reference for
    // the rest.
    for (const char* language : {"en", "fr", "de", "qps"}) {
        SCOPED_TRACE(language);
        const fs::path prefs = m_Dir / (std::string(language) + ".json");
        LogCapture log;
        testing::internal::CaptureStdout();
        const int rc = Run(
            {"--headless", "--autoplay", "2", "--seed", "1", "--lang", language, "--prefs", prefs.string()});
        const std::string output = testing::internal::GetCapturedStdout();
        Engine::ResetForTests();
        Platform::Reset();
        EXPECT_EQ(rc, 0) << output;
        const std::vector<std::string> spoken = log.Messages(LogLevel::DEBUG);
        // Looks for a whole message equal to this text, not for part of one, so the run is known
        // to speak the language asked for and not to have fallen back on another.
        EXPECT_NE(std::find(spoken.begin(), spoken.end(), "Language: speaking " + std::string(language)),
                  spoken.end());
        for (const LogLevel level : {LogLevel::WARNING, LogLevel::ERROR})
            for (const std::string& line : log.Messages(level))
                EXPECT_EQ(line.find("Texts: "), std::string::npos) << line;
        // An empty reference marks the first round. The two assertions make sure that it holds two
        // finished matches, so the later comparisons cannot succeed on a run that printed nothing
        // of use.
        if (english.empty()) {
            english = output;
            ASSERT_NE(english.find("match 2: "), std::string::npos) << english;
            ASSERT_NE(english.find("summary: 2 matches"), std::string::npos) << english;
        } else {
            EXPECT_EQ(output, english);
        }
    }
}

TEST_F(ProgramTest, AutoplayTapsThroughTheUpgradeLessonOnceACardCanBeUpgraded) {
    // Past the placement lesson, with the shards of the Cannon's next level: the preparation
    // screen opens on the upgrade lesson.
    const fs::path prefs = m_Dir / "prefs.json";
    // The progress is written by hand to start right at the upgrade lesson. Without
    // TutoDragAndDrop the bot would meet the placement lesson first, and without the shards there
    // would be no card to upgrade.
    TempDir::Write(prefs, "{\"int\": {\"TutoDragAndDrop\": 1, \"XP\": 35, \"Cannon_ShardCount\": 2}}");
    LogCapture log;
    testing::internal::CaptureStdout();
    const int rc = Run({"--headless", "--autoplay", "1", "--seed", "5", "--prefs", prefs.string()});
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0) << output;
    std::vector<std::string> taps;
    // Each message is cut before its coordinates, so a button may move on the screen without
    // breaking the test; the phase and the thing tapped still count.
    for (const std::string& line : log.Messages(LogLevel::DEBUG))
        if (line.find("upgrade lesson") != std::string::npos)
            taps.push_back(line.substr(0, line.find(" at (")));
    const std::vector<std::string> expected = {
        "autoplay: taps the framed area in the upgrade lesson's PanelUpgrade phase",
        "autoplay: taps the framed area in the upgrade lesson's Card phase",
        "autoplay: taps the framed area in the upgrade lesson's Upgrade phase",
        "autoplay: taps the framed area in the upgrade lesson's Close phase",
        "autoplay: taps the framed area in the upgrade lesson's PanelCombat phase",
        "autoplay: taps the tutor's OK in the upgrade lesson's Name phase",
    };
    EXPECT_EQ(taps, expected);
    // Opened after the run has ended, so it reads what reached the disk and not what the game held
    // in memory.
    const JsonPrefsStore stored(prefs);
    EXPECT_EQ(stored.GetInt("TutoUpgrade", 0), 1);
    EXPECT_EQ(stored.GetInt("TutoDone", 0), 1);
    // The lesson's Upgrade was the real one: the Cannon went up a level with its shards; and the
    // field the lesson ends on took a name.
    EXPECT_GE(stored.GetInt("Cannon_Level", 0), 1);
    // Only the beginning of the name is fixed; what follows "Bot" is left open. A missing name
    // reads as empty and fails.
    EXPECT_EQ(stored.GetString("PlayerPseudo", "").rfind("Bot", 0), 0u)
        << stored.GetString("PlayerPseudo", "");
    EXPECT_NE(output.find("match 1: "), std::string::npos) << output;
}

TEST_F(ProgramTest, AutoplayWithoutASeedPrintsTheSeedItDrew) {
    // Stopped after a few frames: the bot has not finished, and says so after the seed line.
    testing::internal::CaptureStdout();
    // Five frames are far too few for a match, so the exit code is 1: an autoplay run that did not
    // play what it was asked for has failed, even when --frames cut it short.
    const int rc =
        Run({"--headless", "--autoplay", "1", "--frames", "5", "--prefs", (m_Dir / "p.json").string()});
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    const std::string first = output.substr(0, output.find('\n'));
    // Stops the test if the first line is something else, because taking a substring from beyond
    // the end of a short line would throw.
    ASSERT_EQ(first.rfind("autoplay: seed ", 0), 0u) << output;
    const std::string digits = first.substr(std::string("autoplay: seed ").size());
    // Needed beside the next check: an empty text has no character that is not a digit either, so
    // it would pass that one.
    EXPECT_FALSE(digits.empty());
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << output;
}

TEST_F(ProgramTest, AutoplayInASceneWithoutAMatchStopsWithAnErrorInsteadOfHanging) {
    testing::internal::CaptureStdout();
    // No --frames here, so nothing else bounds the run. If the bot waited for a match that never
    // comes, the test would hang instead of failing.
    const int rc = Run({"--headless", "--autoplay", "1", "--seed", "1", "--scene", "gallery", "--prefs",
                        (m_Dir / "p.json").string()});
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(output.find("autoplay: no match to play in this scene"), std::string::npos) << output;
}

TEST_F(ProgramTest, AReplayOfAnAutoplayRunEndsWithTheSameLinesAndTheSameProgress) {
    const fs::path replay = m_Dir / "run.replay";
    // Two progress files, so that the replay has to arrive at the recorded progress by playing and
    // cannot find it already there.
    const fs::path recorded = m_Dir / "recorded.json", replayed = m_Dir / "replayed.json";
    testing::internal::CaptureStdout();
    ASSERT_EQ(Run({"--headless", "--autoplay", "2", "--seed", "4", "--prefs", recorded.string(), "--record",
                   replay.string()}),
              0);
    const std::string recordedLines = testing::internal::GetCapturedStdout();
    Engine::ResetForTests();
    Platform::Reset();

    testing::internal::CaptureStdout();
    // Neither --seed nor --autoplay is given: both come from the recording, and the command line
    // refuses them beside --replay.
    ASSERT_EQ(Run({"--headless", "--replay", replay.string(), "--prefs", replayed.string()}), 0);
    const std::string replayedLines = testing::internal::GetCapturedStdout();
    EXPECT_NE(recordedLines.find("match 2: "), std::string::npos) << recordedLines;
    // The bot's own lines are included, so a replay prints its matches and summary just as the
    // recorded run did.
    EXPECT_EQ(replayedLines, recordedLines);
    // Byte for byte, which covers each stored value without naming any.
    EXPECT_EQ(TempDir::Read(replayed), TempDir::Read(recorded));
}

TEST_F(ProgramTest, AReplayThatIsCutShortFromAnotherVersionOrForOtherAssetsIsRefusedWithOneLine) {
    const fs::path replay = m_Dir / "run.replay";
    ASSERT_EQ(Run({"--headless", "--frames", "20", "--seed", "1", "--prefs", (m_Dir / "p.json").string(),
                   "--record", replay.string()}),
              0);
    // One good recording is the base for most of the broken ones below. Each changes one thing, so
    // each refusal can have one cause.
    const std::string good = TempDir::Read(replay);
    // Several rows look for "end 20" and cut or insert there. A recording without that line would
    // make those edits meaningless.
    ASSERT_NE(good.find("\nend 20\n"), std::string::npos) << good;
    struct Case {
        std::string text;
        std::string says;
    };
    // The whole assets line without its line break, from the word "assets " up to the next break.
    const std::string assetsLine =
        good.substr(good.find("assets "), good.find('\n', good.find("assets ")) - good.find("assets "));
    std::string otherAssets = good;
    otherAssets.replace(otherAssets.find(assetsLine), assetsLine.size(), "assets 0000000000000000");
    // The unknown event goes in front of the end line, so the file is still complete and fails for
    // the event alone.
    std::string badEvent = good;
    badEvent.insert(badEvent.find("end 20"), "f 3 z 1 2\n");
    // With the end line last, cutting four characters takes " 20" and the line break and leaves a
    // bare "end", which must count as no end line at all. The second row removes the line
    // altogether. The version row swaps the first line and keeps the rest.
    const Case cases[] = {
        {good.substr(0, good.size() - 4), "is truncated: it has no end line"},
        {good.substr(0, good.find("end 20")), "is truncated: it has no end line"},
        {"lanebreaker-replay 99\n" + good.substr(good.find('\n') + 1), "is from another version of the game"},
        {otherAssets, "was recorded with other assets"},
        {badEvent, "has an unknown event \"z\""},
        {"a text file\n", "is not a replay of this game"},
        {"", "is not a replay of this game"},
    };
    for (const Case& c : cases) {
        TempDir::Write(replay, c.text);
        Engine::ResetForTests();
        Platform::Reset();
        testing::internal::CaptureStderr();
        // Exit code 2 means refused before the game began; a run that started and then failed
        // gives 1 elsewhere in these tests.
        EXPECT_EQ(Run({"--headless", "--replay", replay.string(), "--prefs", (m_Dir / "q.json").string()}),
                  2);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The same q.json is named in each row, so a single early run that created it would fail
        // the rows after it too.
        EXPECT_FALSE(fs::exists(m_Dir / "q.json")) << c.says;
    }
}

TEST_F(ProgramTest, AReplayNeverOverwritesOtherProgress) {
    const fs::path replay = m_Dir / "run.replay", mine = m_Dir / "mine.json";
    ASSERT_EQ(Run({"--headless", "--frames", "5", "--seed", "1", "--prefs", (m_Dir / "p.json").string(),
                   "--record", replay.string()}),
              0);
    // Progress that is not the recording's, as a player's own file would be. A replay has to end
    // with the recorded run's progress, so playing it here would replace these 40 wins.
    TempDir::Write(mine, "{\"int\": {\"WinCount\": 40}}");
    Engine::ResetForTests();
    Platform::Reset();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"--headless", "--replay", replay.string(), "--prefs", mine.string()}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("would overwrite it"), std::string::npos);
    // The exact text is compared, so even rewriting the same values in another layout would count
    // as touching the file.
    EXPECT_EQ(TempDir::Read(mine), "{\"int\": {\"WinCount\": 40}}");
}

// Without --prefs a replay played in $TMPDIR/lanebreaker-replay-<pid>: a link planted there made
// it write over the progress file the link led to. It now plays in a folder made by mkdtemp.
TEST_F(ProgramTest, AReplayWithoutAProgressFilePlaysInAFolderOfItsOwn) {
    const fs::path replay = m_Dir / "run.replay";
    ASSERT_EQ(Run({"--headless", "--frames", "20", "--seed", "1", "--prefs", (m_Dir / "p.json").string(),
                   "--record", replay.string()}),
              0);
    // The victim stands for a player's folder elsewhere, which must not be reached through the
    // link planted in the temporary folder.
    const fs::path tmp = m_Dir / "tmp", victim = m_Dir / "victim";
    fs::create_directories(tmp);
    TempDir::Write(victim / "prefs.json", "{\"int\": {\"WinCount\": 40}}");
    // The name the replay's folder had: the tests run the program in this very process.
    fs::create_directory_symlink(victim, tmp / ("lanebreaker-replay-" + std::to_string(::getpid())));
    // Taken after the link is in place. The temporary folder lies inside m_Dir, so one look covers
    // the victim's file, the link and any folder the replay leaves behind.
    const auto before = Snapshot(m_Dir.Path());
    // Makes the program create its own folder where the link is waiting, instead of in the
    // machine's temporary folder.
    ScopedEnv tmpdir("TMPDIR", tmp.c_str());
    Engine::ResetForTests();
    Platform::Reset();

    EXPECT_EQ(Run({"--headless", "--replay", replay.string()}), 0);

    // A write through the link would change the text of victim/prefs.json, and a folder left over
    // would add an entry under tmp.
    EXPECT_EQ(Snapshot(m_Dir.Path()), before) << "nothing outside its own folder, and that folder removed";
}

// Each of these was deleted and replaced by the replay's progress file.
TEST_F(ProgramTest, AReplaysProgressPathThatIsNotARegularFileIsRefusedAndLeftUntouched) {
    const fs::path replay = m_Dir / "run.replay";
    ASSERT_EQ(Run({"--headless", "--frames", "5", "--seed", "1", "--prefs", (m_Dir / "p.json").string(),
                   "--record", replay.string()}),
              0);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* said;
    };
    // The link's target is relative and does not exist, and the message must give it as it is
    // written in the link. A dangling link is easily taken for a free path, because a check that
    // follows it finds nothing.
    const Case cases[] = {
        {"an empty folder", [](const fs::path& _P) { fs::create_directories(_P); }, "is a folder"},
        {"a dangling link", [](const fs::path& _P) { fs::create_symlink("gone/prefs.json", _P); },
         "is a symbolic link to \"gone/prefs.json\", which does not exist"},
        {"a FIFO", nullptr, "is a FIFO (named pipe)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path prefs = dir / "prefs.json";
        std::unique_ptr<FifoGuard> fifo;
        if (c.make)
            c.make(prefs);
        else
            fifo = std::make_unique<FifoGuard>(prefs);
        // Links and FIFOs are recorded as not being files, so putting a regular file in the place
        // of either would change the entry even under the same name.
        const auto before = Snapshot(dir.Path());
        Engine::ResetForTests();
        Platform::Reset();
        testing::internal::CaptureStderr();

        // The same kinds of path only cost an ordinary run a warning and its saving. A replay is
        // refused, because its progress file is part of what it produces.
        EXPECT_EQ(Run({"--headless", "--replay", replay.string(), "--prefs", prefs.string()}), 2);

        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("left untouched"), std::string::npos) << said;
        EXPECT_EQ(Snapshot(dir.Path()), before);
        if (fifo) {
            // The kind of file has to be told without opening it, or the refusal itself could
            // block.
            EXPECT_FALSE(fifo->WasOpened());
            EXPECT_TRUE(fifo->StillThere());
        }
    }
}

// The recorder truncated the progress file it was about to read, and the game then set the empty
// file aside as damaged: the player's progress was gone.
TEST_F(ProgramTest, RecordingOverTheProgressFileIsRefused) {
    const std::string progress = "{\"int\": {\"WinCount\": 40}}";
    const fs::path data = m_Dir / "data", prefs = data / "lanebreaker" / "prefs.json";
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    // Comparing the two paths as text would catch only the first row. The others need them
    // resolved: a "." in the middle, a link, and a progress path that is not on the command line
    // at all but follows from XDG_DATA_HOME.
    const Case cases[] = {
        {"the same path", {"--prefs", prefs.string(), "--record", prefs.string()}},
        {"another spelling of it",
         {"--prefs", prefs.string(), "--record", (data / "lanebreaker" / "." / "prefs.json").string()}},
        {"a link to it", {"--prefs", prefs.string(), "--record", (m_Dir / "link.replay").string()}},
        {"the default progress file", {"--record", prefs.string()}},
    };
    fs::create_directories(prefs.parent_path());
    // The link is made before its target exists, which is allowed; the file is written at the
    // start of each round.
    fs::create_symlink(prefs, m_Dir / "link.replay");
    // Set for all the rows, though only the last one relies on it.
    ScopedEnv xdg("XDG_DATA_HOME", data.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written afresh in each round, so a row that did overwrite it cannot spoil the rows after
        // it.
        TempDir::Write(prefs, progress);
        std::vector<std::string> args = {"--headless", "--frames", "5", "--seed", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Engine::ResetForTests();
        Platform::Reset();
        testing::internal::CaptureStderr();

        EXPECT_EQ(Run(args), 2);

        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("would write the replay over the progress file"), std::string::npos) << said;
        EXPECT_EQ(TempDir::Read(prefs), progress);
        // Nothing else may lie in the folder either: a set-aside copy or a temporary file would
        // mean that the progress had been handled before the refusal.
        EXPECT_EQ(TempDir::List(prefs.parent_path()), std::set<std::string>{"prefs.json"});
    }
}

// A recording onto a full disk ended with exit code 0 and a file cut short.
TEST_F(ProgramTest, AReplayThatCannotBeWrittenIsAnError) {
    // On Linux each write to this device fails as if the disk were full, which tests the case
    // without filling one. Where it does not exist the test is skipped.
    if (!IsCharDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    testing::internal::CaptureStderr();
    // Exit code 1, not 2: the command line was fine and the game ran, but the recording it was
    // asked for does not exist.
    EXPECT_EQ(Run({"--headless", "--frames", "20", "--seed", "1", "--prefs", (m_Dir / "p.json").string(),
                   "--record", "/dev/full"}),
              1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write the replay \"/dev/full\" (No space left on device)"), std::string::npos)
        << said;
}

// The scenes the README's pictures are taken in, run as the README runs them (PLAY tapped, its
// progress file docs/loop-prefs.json): each plays cleanly, and the end demos end a match
// the way their names say, which the progress file keeps.
TEST_F(ProgramTest, TheDemoScenesPlayAndTheEndDemosEndTheirMatchAsNamed) {
    // Wins are checked as an exact difference, league points by direction alone, so the number of
    // points a match is worth can change without touching this table.
    struct Case {
        const char* scene;
        int wins;         // more than before
        int pointsChange; // the league points' direction: +1, -1, or 0 for none
    };
    const Case cases[] = {{"win-demo", 1, +1}, {"loss-demo", 0, -1}, {"battle-demo", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const fs::path prefs = m_Dir / (std::string(c.scene) + ".json");
        // Each scene starts from its own copy, so one demo's result does not feed the next and the
        // file in docs stays as it is.
        fs::copy_file(fs::path(LB_SOURCE_ASSETS_DIR) / ".." / "docs" / "loop-prefs.json", prefs);
        // Read from the file instead of written here as numbers, so the progress file in docs can
        // be replaced without changing the test.
        const int winsBefore = JsonPrefsStore(prefs).GetInt("WinCount", 0);
        const int pointsBefore = JsonPrefsStore(prefs).GetInt("LeaguePoint", 0);
        LogCapture log;
        // The tap on PLAY comes at frame 10, and the end demos have to finish their match within
        // the 800 frames; battle-demo must leave wins and points alone.
        EXPECT_EQ(Run({"--headless", "--scene", c.scene, "--seed", "7", "--tap", "10:270,616", "--frames",
                       "800", "--prefs", prefs.string()}),
                  0);
        EXPECT_EQ(log.Count(LogLevel::ERROR), 0);
        EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
        const JsonPrefsStore kept(prefs);
        EXPECT_EQ(kept.GetInt("WinCount", 0), winsBefore + c.wins);
        const int points = kept.GetInt("LeaguePoint", 0);
        // The difference of the two comparisons is the sign of the change: from 12 to 15 points
        // gives 1 - 0 = 1, from 15 to 12 gives 0 - 1 = -1, and no change gives 0.
        EXPECT_EQ((points > pointsBefore) - (points < pointsBefore), c.pointsChange)
            << pointsBefore << " -> " << points << " league points";
        Engine::ResetForTests();
        Platform::Reset();
    }
}

TEST_F(ProgramTest, AHeadlessRunWritesItsMixAtTheFrameClockAndAnUnwritableFileStopsIt) {
    const fs::path wav = m_Dir / "mix.wav";
    // Sound follows the frame clock and not real time, so the length is exact however fast the run
    // goes: 1.5 s at 48000 samples a second is 72000, each of two channels of two bytes, so 288000
    // bytes and the header.
    EXPECT_EQ(Run({"--headless", "--frames", "90", "--prefs", (m_Dir / "p.json").string(), "--audio-out",
                   wav.string()}),
              0);
    // 90 frames of 1/60 s: a second and a half of 16-bit stereo behind a 44-byte header.
    EXPECT_EQ(fs::file_size(wav), 44u + 72000u * 4u);

    testing::internal::CaptureStderr();
    // The folder is missing and is not created. The sound file is tried before the game starts,
    // hence exit code 2.
    EXPECT_EQ(Run({"--headless", "--frames", "5", "--prefs", (m_Dir / "q.json").string(), "--audio-out",
                   (m_Dir / "missing" / "mix.wav").string()}),
              2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("lanebreaker: cannot write the sound file"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(m_Dir / "q.json")) << "the run never started";
}

// A whole match, menus and lesson included, mixed into a file: the same seed gives the same
// bytes, and the busiest moment of the match stays under full scale.
TEST_F(ProgramTest, AnAutoplayRunsMixIsTheSameForTheSameSeedAndNeverPastFullScale) {
    // The finished files are kept whole in memory, to be compared with each other and then
    // searched for the loudest sample.
    std::string mixes[2];
    for (std::string& mix : mixes) {
        const std::string run = std::to_string(&mix - mixes);
        const fs::path wav = m_Dir / ("mix" + run + ".wav");
        testing::internal::CaptureStdout();
        const int rc = Run({"--headless", "--autoplay", "1", "--seed", "11", "--prefs",
                            (m_Dir / ("p" + run + ".json")).string(), "--audio-out", wav.string()});
        const std::string output = testing::internal::GetCapturedStdout();
        ASSERT_EQ(rc, 0) << output;
        mix = TempDir::Read(wav);
        Engine::ResetForTests();
        Platform::Reset();
    }
    // Both files being empty, or only headers, would also be equal, so there must be something
    // after the header.
    ASSERT_GT(mixes[0].size(), 44u);
    // Compared inside EXPECT_TRUE so that a difference does not print two whole sound files.
    EXPECT_TRUE(mixes[0] == mixes[1]) << "two runs of one seed mixed differently";
    int peak = 0;
    // Starts behind the 44-byte header and goes on two bytes at a time, left and right alike. The
    // bound keeps a single odd byte at the end from being read as a pair.
    for (std::size_t i = 44; i + 1 < mixes[0].size(); i += 2) {
        // The low byte comes first. Going through unsigned char keeps a byte above 127 from
        // spreading its sign over the high byte, and the cast to 16 bits brings the sample's own
        // sign back: 0x00 then 0x80 is 0x8000, which is -32768.
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(mixes[0][i]) |
                                                      static_cast<unsigned char>(mixes[0][i + 1]) << 8);
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // Rounded up, so a sample exactly at the ceiling is not failed for how it was rounded to a
    // whole number.
    EXPECT_LE(peak, static_cast<int>(std::ceil(Mixer::c_Ceiling * 32767.f)));
    // Silence would pass the ceiling check, so the peak must also be above 3276, a tenth of full
    // scale.
    EXPECT_GT(peak, 32767 / 10) << "a match is heard";
}

// The version needs nothing the game needs: no assets, no display, no progress.
TEST_F(ProgramTest, TheVersionIsOneLineWhateverElseIsMissing) {
    for (const char* option : {"--version", "-V"}) {
        SCOPED_TRACE(option);
        testing::internal::CaptureStdout();
        // The assets folder does not exist and neither does the progress file. An ordinary run
        // could not start like this; the version must come before either is looked at.
        EXPECT_EQ(
            Run({option, "--assets", (m_Dir / "none").string(), "--prefs", (m_Dir / "p.json").string()}), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        // "lanebreaker 0.1\n": the name, then digits with dots between them.
        const std::string prefix = "lanebreaker ";
        // Needs at least one character between the name and the line break: the checks below read
        // the version's first and last characters, which an empty text does not have.
        ASSERT_TRUE(out.size() > prefix.size() + 1 && out.rfind(prefix, 0) == 0 && out.back() == '\n') << out;
        // Cuts off the name in front and the line break behind. "lanebreaker 0.1" and its break
        // are 16 characters, the name with its space is 12, so 16 - 12 - 1 = 3 are left: "0.1".
        const std::string version = out.substr(prefix.size(), out.size() - prefix.size() - 1);
        // A second line would put a line break among these characters, so this also proves that
        // there is just one line.
        EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << out;
        EXPECT_NE(version.find('.'), std::string::npos) << out;
        // With the character check above, this rules out a dot at either end and two in a row,
        // such as "1." or "0..1".
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version.front())) &&
                    std::isdigit(static_cast<unsigned char>(version.back())) &&
                    version.find("..") == std::string::npos)
            << out;
    }
    EXPECT_FALSE(fs::exists(m_Dir / "p.json"));
}

TEST_F(ProgramTest, AnUnknownSceneListsTheScenes) {
    testing::internal::CaptureStderr();
    // An unknown scene is refused with exit code 2 instead of falling back on a default one.
    EXPECT_EQ(Run({"--headless", "--scene", "Menu", "--prefs", (m_Dir / "p.json").string()}), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("unknown scene \"Menu\"; the scenes are "), std::string::npos) << err;
    // Two names stand for the list, so adding a scene does not break the test.
    for (const char* scene : {"Game", "Preload"})
        EXPECT_NE(err.find(scene), std::string::npos) << err;
    // The scene's name is checked before any progress file is made.
    EXPECT_FALSE(fs::exists(m_Dir / "p.json"));
}

TEST(FindAssetsRootTest, FindsTheRequestedTheInstalledOrTheBuildFoldersAssets) {
    TempDir dir;
    const fs::path prefix = dir / "usr";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "lanebreaker" / "assets");
    fs::create_directories(dir / "src" / "assets");
    fs::create_directories(dir / "build" / "release");
    // A build folder reaches the source tree's assets through a link, not a copy.
    fs::create_directory_symlink(dir / "src" / "assets", dir / "build" / "release" / "assets");
    // A copy of the game put in a folder of its own, with the source tree's assets still there.
    fs::create_directories(dir / "opt" / "bin");
    TempDir::Write(dir / "a-file", "x");
    fs::create_symlink("nowhere", dir / "dangling");
    FifoGuard fifo(dir / "fifo");
    // Neither executable is ever created: the search works from the path it is given, not from a
    // file there.
    const fs::path installedExe = prefix / "bin" / "lanebreaker";
    const fs::path buildExe = dir / "build" / "release" / "lanebreaker";
    const fs::path source = dir / "src" / "assets";

    struct Case {
        const char* what;
        std::string requested;
        fs::path exe;
        // Empty when the search must fail; the message then says why.
        std::optional<fs::path> found;
        const char* error;
    };
    // The build folder's row expects the link's own path, not the source folder behind it, so the
    // result is not resolved. The copy under opt has neither an installed folder nor a link beside
    // it, and must fail although the source tree's assets exist. A requested folder is taken as it
    // is or refused; the wrong ones do not fall back on the installed assets, which are there in
    // those rows.
    const Case cases[] = {
        {"installed", "", installedExe, prefix / "share" / "lanebreaker" / "assets", ""},
        {"build folder", "", buildExe, dir / "build" / "release" / "assets", ""},
        {"a copy away from both", "", dir / "opt" / "bin" / "lanebreaker", std::nullopt,
         "cannot find the game's assets (looked in"},
        {"unknown executable", "", fs::path(), std::nullopt, "name their folder with --assets DIR"},
        {"requested", source.string(), installedExe, source, ""},
        {"a file", (dir / "a-file").string(), installedExe, std::nullopt,
         "is a file, not a folder (--assets needs a folder)"},
        {"a FIFO", (dir / "fifo").string(), installedExe, std::nullopt,
         "is a FIFO (named pipe), not a folder (--assets needs a folder)"},
        {"a dangling link", (dir / "dangling").string(), installedExe, std::nullopt,
         "is a symbolic link to \"nowhere\", which does not exist"},
        {"missing", (dir / "gone").string(), installedExe, std::nullopt, "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(FindAssetsRoot(c.requested, c.exe, error), c.found);
        // The text may stand anywhere in the message, because the messages also carry paths that
        // differ from run to run.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Looked at once after the rows: telling that the path is a FIFO must not involve opening it.
    EXPECT_FALSE(fifo.WasOpened());
}

TEST(FindWindowIconTest, TheIconIsFoundBesideTheInstalledOrTheSourceAssets) {
    TempDir dir;
    const fs::path installed = dir / "usr" / "share" / "lanebreaker" / "assets";
    // Both icons are found from the assets folder alone. Installed, it is two levels up to share
    // and then down into icons; in the source tree it is one level up and then down into
    // packaging.
    const fs::path installedIcon =
        dir / "usr" / "share" / "icons" / "hicolor" / "scalable" / "apps" / "lanebreaker.svg";
    const fs::path source = dir / "src" / "assets";
    const fs::path sourceIcon = dir / "src" / "packaging" / "linux" / "lanebreaker.svg";
    fs::create_directories(installed);
    fs::create_directories(source);
    // No icon on the disk gives an empty path and not an error.
    EXPECT_EQ(FindWindowIcon(installed), fs::path());
    TempDir::Write(installedIcon, "<svg/>");
    TempDir::Write(sourceIcon, "<svg/>");
    EXPECT_EQ(FindWindowIcon(installed), installedIcon);
    // An assets folder named with a trailing slash is the same folder.
    EXPECT_EQ(FindWindowIcon(source.string() + "/"), sourceIcon);
    // A build folder's assets link to the source tree's.
    fs::create_directories(dir / "build" / "release");
    fs::create_directory_symlink(source, dir / "build" / "release" / "assets");
    // The assets path is a link here, so its parent as written is the build folder, which has no
    // icon. The link has to be resolved first, and the result is therefore the canonical path.
    EXPECT_EQ(FindWindowIcon(dir / "build" / "release" / "assets"), fs::canonical(sourceIcon));
}

TEST_F(ProgramTest, ARunTheCommandLineStopsMidMatchLeavesNoMatchToCountAsAbandoned) {
    struct Case {
        const char* name;
        std::vector<std::string> args; // --prefs and --verbose are added
        int rc;
    };
    // Written by the second row and read by the third, so the rows must stay in this order.
    const fs::path replay = m_Dir / "cut.replay";
    // Cutting an autoplay run short is a failure, so it gives 1; a plain run that reaches its
    // --frames has done what was asked and gives 0, and so does its replay.
    const Case cases[] = {
        {"autoplay stopped by --frames",
         {"--headless", "--autoplay", "1", "--seed", "3", "--frames", "2400"},
         1},
        {"PLAY tapped, stopped by --frames",
         {"--headless", "--seed", "3", "--tap", "10:270,616", "--frames", "900", "--record", replay.string()},
         0},
        // Recorded by the run above: it ends in the middle of the match.
        {"its replay", {"--headless", "--replay", replay.string()}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Numbered by row, so each row has its own file. The replay's is not created beforehand,
        // since a replay is refused where it would overwrite progress.
        const fs::path prefs = m_Dir / ("run" + std::to_string(&c - cases) + ".json");
        // A player past the tutorial: the match counts.
        if (c.args[1] != "--replay")
            TempDir::Write(prefs, R"({"int": {"TutoDragAndDrop": 1, "TutoUpgrade": 1, "TutoDone": 1}})");
        // A copy, because the table is constant and the shared options are added behind the row's
        // own.
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--prefs", prefs.string(), "--verbose"});
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), c.rc);
        const std::string log = testing::internal::GetCapturedStderr();
        // The text is not wanted, but the capture has to be ended here, or starting another one in
        // the next round would abort the test program.
        testing::internal::GetCapturedStdout();
        Engine::ResetForTests();
        Platform::Reset();
        // It stopped in the middle of a match...
        EXPECT_NE(log.find("PublisherSdk: game started"), std::string::npos);
        // Together with the line above, this shows that the cut fell inside a match. If matches
        // became shorter than the frame limits, these lines would fail before the check on the
        // progress lost its meaning.
        EXPECT_EQ(log.find("PublisherSdk: game finished"), std::string::npos);
        // ...and the progress it leaves says no match is under way.
        ASSERT_TRUE(fs::exists(prefs));
        // The key itself must be gone, not merely set to zero.
        EXPECT_EQ(TempDir::Read(prefs).find("MatchUnderWay"), std::string::npos) << TempDir::Read(prefs);
    }
}
