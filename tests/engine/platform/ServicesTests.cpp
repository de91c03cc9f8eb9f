#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FifoGuard.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPublisherSdk.h"
#include "engine/platform/FakePublisherSdk.h"
#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/JsonPrefsStore.h"
#include "engine/platform/MemoryGameWindow.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/MemoryRemoteConfig.h"
#include "engine/platform/NullHaptics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingHaptics.h"

namespace fs = std::filesystem;

namespace {
// Stands in for the start-up scene's listener.
struct InitListener {
    // Appends instead of overwriting, so one comparison of the list checks how often the event
    // came as well as what it carried.
    void OnInitFinished(bool _Ad, bool _Analytics) { calls.emplace_back(_Ad, _Analytics); }
    std::vector<std::pair<bool, bool>> calls;
};
} // namespace

// ---- Publisher SDK ----

TEST(DesktopPublisherSdkTest, RaisesInitFinishedOnceWithBothConsents) {
    DesktopPublisherSdk sdk;
    InitListener listener;

    // Ticks before anyone listens must not use up the one event.
    sdk.Tick();
    sdk.Tick();
    EXPECT_FALSE(sdk.HasRaisedInitFinished());

    sdk.onInitFinished.Subscribe(&listener, &InitListener::OnInitFinished);
    // Three ticks against one expected pair: the first raises the event, and the other two must
    // not raise it again.
    for (int i = 0; i < 3; ++i)
        sdk.Tick();

    EXPECT_EQ(listener.calls, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST(DesktopPublisherSdkTest, AnalyticsCallsBecomeDebugLines) {
    LogCapture log;
    DesktopPublisherSdk sdk;
    sdk.GameStarted(3);
    // Leaves the score out; the expected line shows that it then counts as 0, the same as the
    // explicit 0 in the next call.
    sdk.GameFinished(true);
    sdk.GameFinished(false, 0);
    EXPECT_EQ(log.Messages(LogLevel::DEBUG),
              (std::vector<std::string>{"PublisherSdk: game started, level 3",
                                        "PublisherSdk: game finished, level complete true, score 0",
                                        "PublisherSdk: game finished, level complete false, score 0"}));
}

TEST(FakePublisherSdkTest, TestsRaiseInitByHandAndReadTheAnalyticsCalls) {
    FakePublisherSdk sdk;
    InitListener listener;
    sdk.onInitFinished.Subscribe(&listener, &InitListener::OnInitFinished);

    // Unlike the desktop SDK, a tick here raises nothing even with a listener subscribed; the
    // event comes only from RaiseInitFinished.
    sdk.Tick();
    EXPECT_TRUE(listener.calls.empty());
    // The two values differ, so consents passed on in the wrong order would show.
    sdk.RaiseInitFinished(false, true);
    EXPECT_EQ(listener.calls, (std::vector<std::pair<bool, bool>>{{false, true}}));

    sdk.GameStarted(5);
    sdk.GameFinished(true);
    // Has to stop the test on failure, because the lines below index the first two entries.
    ASSERT_EQ(sdk.Calls().size(), 2u);
    EXPECT_EQ(sdk.Calls()[0].kind, FakePublisherSdk::Call::Kind::GAME_STARTED);
    EXPECT_EQ(sdk.Calls()[0].level, 5);
    EXPECT_EQ(sdk.Calls()[1].kind, FakePublisherSdk::Call::Kind::GAME_FINISHED);
    EXPECT_TRUE(sdk.Calls()[1].levelComplete);
    EXPECT_EQ(sdk.Calls()[1].score, 0);
    EXPECT_EQ(sdk.TickCount(), 1);
}

// ---- Remote configuration ----

TEST(FileRemoteConfigTest, IsReadyAndReadsStringValuesWhateverTheFileHolds) {
    struct Case {
        const char* what;
        const char* text; // null: no file
        const char* leaderboard;
        LogLevel level;
        const char* line;
    };
    // A bad value costs only its own key: with "Other": 1 the leaderboard still reads "0". A
    // number that overflows fails the whole parse, so with 1e400 even the valid leaderboard string
    // is lost and the default comes back.
    const Case cases[] = {
        {"no file", nullptr, "default", LogLevel::DEBUG, "no file"},
        {"does not parse", "{\"Leaderboard\": ", "default", LogLevel::WARNING, "parse error at line 1"},
        {"not an object", R"(["Leaderboard", "0"])", "default", LogLevel::WARNING, "not a JSON object"},
        {"a value that is not a string", R"({"Leaderboard": 0})", "default", LogLevel::WARNING,
         "key \"Leaderboard\" is not a string"},
        {"a string value", R"({"Leaderboard": "0", "Other": 1})", "0", LogLevel::WARNING, "key \"Other\""},
        {"a number too large for a double", R"({"Leaderboard": "0", "Other": 1e400})", "default",
         LogLevel::WARNING, "number overflow parsing '1e400' at line 1"},
        {"not a regular file", "FIFO", "default", LogLevel::WARNING,
         "is a FIFO (named pipe), not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path path = dir / "remote-config.json";
        std::unique_ptr<FifoGuard> fifo;
        // The text "FIFO" is a marker, not file content: it puts a named pipe at the path. In the
        // other rows the guard pointer stays null.
        if (c.text && std::string(c.text) == "FIFO")
            fifo = std::make_unique<FifoGuard>(path);
        else if (c.text)
            TempDir::Write(path, c.text);
        // Starts after the file is in place and before the config is built, so it covers both the
        // load and the later lookup.
        LogCapture log;

        FileRemoteConfig config(path);

        EXPECT_TRUE(config.IsReady());
        EXPECT_EQ(config.GetString("Leaderboard", "default"), c.leaderboard);
        // These three checks work together: one match for the text, one for the path and one line
        // in total mean that a single line carries both.
        EXPECT_EQ(log.Count(c.level, c.line), 1);
        EXPECT_EQ(log.Count(c.level, path.string()), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
        // The null test comes first because only the pipe row has a guard. Opening a pipe for
        // reading can block until a writer appears, so it must be refused unopened.
        EXPECT_FALSE(fifo && fifo->WasOpened());
    }
}

TEST(FileRemoteConfigTest, LivesBesideThePrefsFile) {
    EXPECT_EQ(FileRemoteConfig::PathBeside("/data/lanebreaker/prefs.json"),
              fs::path("/data/lanebreaker/remote-config.json"));
}

TEST(MemoryRemoteConfigTest, HasNoValuesWhileNotReady) {
    MemoryRemoteConfig config;
    config.SetString("Leaderboard", "0");
    EXPECT_EQ(config.GetString("Leaderboard", "1"), "0");
    // The value set above is still not given out: while not ready, the lookup returns the caller's
    // fallback "1". The earlier lookup gave "0" without any SetReady call, so a new config starts
    // ready.
    config.SetReady(false);
    EXPECT_FALSE(config.IsReady());
    EXPECT_EQ(config.GetString("Leaderboard", "1"), "1");
}

// ---- The registry ----

class PlatformTest : public testing::Test {
protected:
    // Clearing on both sides keeps services from earlier tests out and leaves none behind for
    // later ones.
    PlatformTest() { Platform::Reset(); }
    ~PlatformTest() override { Platform::Reset(); }
};

// A run that forgot to install its services must not go on with progress kept in memory only.
TEST_F(PlatformTest, UsingAServiceNobodyInstalledStopsWithOneLineNamingIt) {
    struct Case {
        const char* name;
        void (*use)();
    };
    const Case cases[] = {
        {"prefs store", [] { Platform::Prefs().SetInt("WinCount", 1); }},
        {"haptics service", [] { Platform::Haptic().Light(); }},
        {"publisher SDK", [] { Platform::Sdk().GameStarted(1); }},
        {"remote configuration", [] { (void)Platform::Remote().IsReady(); }},
        {"window settings service", [] { (void)Platform::Window().PausesOnFocusLoss(); }},
    };
    // In this style the child process runs the test binary afresh instead of continuing from a
    // bare fork, which matters if other threads are running.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call dies in a child process, so the loop goes on to the next service. The text is a
        // pattern searched for in the child's error output, so it may be part of a longer line.
        EXPECT_DEATH(c.use(), std::string("no ") + c.name + " is installed");
    }
}

TEST_F(PlatformTest, TestDoublesAreFreshOnEachInstall) {
    Platform::InstallTestDoubles();
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Platform::Prefs()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingHaptics*>(&Platform::Haptic()), nullptr);
    EXPECT_NE(dynamic_cast<FakePublisherSdk*>(&Platform::Sdk()), nullptr);
    EXPECT_NE(dynamic_cast<MemoryRemoteConfig*>(&Platform::Remote()), nullptr);
    EXPECT_NE(dynamic_cast<MemoryGameWindow*>(&Platform::Window()), nullptr);

    // Changes three of the doubles, so that the second install can be seen to replace them and not
    // merely keep what is there.
    Platform::Prefs().SetInt("WinCount", 2);
    Platform::Haptic().Heavy();
    Platform::Window().SetPauseOnFocusLoss(false);
    Platform::InstallTestDoubles();
    EXPECT_FALSE(Platform::Prefs().HasKey("WinCount"));
    // A test that turned the match pause off leaves the next one the default.
    EXPECT_TRUE(Platform::Window().PausesOnFocusLoss());
    EXPECT_TRUE(static_cast<RecordingHaptics&>(Platform::Haptic()).Played().empty());
}

TEST_F(PlatformTest, ReachesTheInstalledServices) {
    auto prefs = std::make_unique<MemoryPrefsStore>();
    // Taken before the move, since the registry owns the store afterwards. It is read again after
    // Shutdown, so Shutdown must not destroy the store.
    MemoryPrefsStore* prefsPtr = prefs.get();
    Platform::SetPrefs(std::move(prefs));
    auto sdk = std::make_unique<FakePublisherSdk>();
    FakePublisherSdk* sdkPtr = sdk.get();
    Platform::SetSdk(std::move(sdk));
    Platform::SetHaptics(std::make_unique<NullHaptics>());
    Platform::SetRemoteConfig(std::make_unique<MemoryRemoteConfig>());

    EXPECT_EQ(&Platform::Prefs(), prefsPtr);
    EXPECT_EQ(&Platform::Sdk(), sdkPtr);
    EXPECT_NE(dynamic_cast<NullHaptics*>(&Platform::Haptic()), nullptr);

    // No window service was installed in this test, so Tick and Shutdown have to manage without
    // one.
    Platform::Tick();
    Platform::Tick();
    EXPECT_EQ(sdkPtr->TickCount(), 2);
    Platform::Shutdown();
    // Exactly one save: Shutdown writes once and the two ticks write nothing.
    EXPECT_EQ(prefsPtr->SaveCount(), 1);
}

TEST_F(PlatformTest, ShutdownWritesTheDesktopPrefsFile) {
    TempDir dir;
    LogCapture log;
    Platform::SetPrefs(std::make_unique<JsonPrefsStore>(dir / "prefs.json"));
    Platform::Prefs().SetInt("WinCount", 6);
    Platform::Shutdown();
    // A second store on the same path has to read the disk, so the 6 cannot come from the first
    // store's memory; a missing file or key would give 0.
    EXPECT_EQ(JsonPrefsStore(dir / "prefs.json").GetInt("WinCount", 0), 6);
}
