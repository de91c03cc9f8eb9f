// The window's settings on the desktop, with an offscreen window standing in for the player's:
// what the game changes is in the file at once, and the window as it was left at the end.
#include <gtest/gtest.h>

#include "app/DesktopWindow.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "tests/engine/platform/TempDir.h"

namespace {
class DesktopWindowTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        SdlBackendOptions o;
        o.offscreen = true;
        o.fixedClock = true;
        o.size = Vec2i{300, 500};
        std::string error;
        ASSERT_TRUE(m_Backend.Open(o, error)) << error;
    }
    void TearDown() override {
        m_Backend.Close();
        Engine::ResetForTests();
    }
    SdlBackend m_Backend;
    TempDir m_Dir;
};
} // namespace

TEST_F(DesktopWindowTest, TheGamesChangesAreKeptAtOnceAndTheWindowAtTheEnd) {
    const auto path = m_Dir / "lanebreaker" / "window.json";
    WindowSettings remembered;
    remembered.position = Vec2i{40, 50};
    DesktopWindow window(m_Backend, path, remembered);
    EXPECT_TRUE(window.PausesOnFocusLoss());
    window.SetPauseOnFocusLoss(false);
    EXPECT_FALSE(window.PausesOnFocusLoss());
    // On disk already: a game killed now keeps the player's choice.
    EXPECT_FALSE(WindowSettings::Load(path).pauseOnFocusLoss);
    EXPECT_EQ(WindowSettings::Load(path).position, remembered.position);

    window.SaveWindow();
    const WindowSettings saved = WindowSettings::Load(path);
    EXPECT_EQ(saved.size, (Vec2i{300, 500}));
    EXPECT_FALSE(saved.fullscreen);
    EXPECT_FALSE(saved.pauseOnFocusLoss);
}

// The bot in a window the player clicks away from would wait for ever under the Paused popup.
TEST_F(DesktopWindowTest, AnAutoplayRunLetsItsMatchesRunOnAndKeepsThePlayersSetting) {
    const auto path = m_Dir / "window.json";
    DesktopWindow window(m_Backend, path, WindowSettings{});
    window.LetMatchesRunOn();
    EXPECT_FALSE(window.PausesOnFocusLoss());
    window.SaveWindow();
    EXPECT_TRUE(WindowSettings::Load(path).pauseOnFocusLoss);
}

TEST_F(DesktopWindowTest, WithNowhereToKeepThemTheSettingsLastTheRun) {
    DesktopWindow window(m_Backend, std::nullopt, WindowSettings{});
    window.SetPauseOnFocusLoss(false);
    window.SaveWindow();
    EXPECT_FALSE(window.PausesOnFocusLoss());
    EXPECT_TRUE(TempDir::List(m_Dir.Path()).empty());
}
