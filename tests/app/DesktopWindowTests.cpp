// The window's settings on the desktop, with an offscreen window standing in for the player's:
// what the game changes is in the file at once, and the window as it was left at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
    // Where the window went, not SDL's "centred" request read as a place far off every display.
    EXPECT_TRUE(saved.position.has_value());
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

// SDL's dummy video driver stands in for a display: its window can be made fullscreen.
TEST(DesktopWindowFullscreenTest, FullscreenAppliesAtOnceAndTheNextStartOpensSo) {
    Engine::ResetForTests();
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string restore = old ? old : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    TempDir dir;
    const auto path = dir / "window.json";
    auto open = [&](SdlBackend& _Backend, const WindowSettings& _Settings) {
        SdlBackendOptions o;
        o.fixedClock = true;
        o.renderer = "software";
        o.size = Vec2i{300, 500};
        o.fullscreen = _Settings.fullscreen;
        std::string error;
        return _Backend.Open(o, error);
    };
    {
        SdlBackend backend;
        ASSERT_TRUE(open(backend, WindowSettings{}));
        DesktopWindow window(backend, path, WindowSettings{});
        ASSERT_TRUE(window.CanBeFullscreen());
        EXPECT_FALSE(window.IsFullscreen());
        window.SetFullscreen(true);
        EXPECT_TRUE(window.IsFullscreen());
        // In the file before the run ends: a game killed now still starts fullscreen.
        EXPECT_TRUE(WindowSettings::Load(path).fullscreen);
    }
    {
        SdlBackend backend;
        const WindowSettings kept = WindowSettings::Load(path);
        ASSERT_TRUE(open(backend, kept));
        DesktopWindow window(backend, path, kept);
        EXPECT_TRUE(window.IsFullscreen());
        window.SetFullscreen(false);
        EXPECT_FALSE(window.IsFullscreen());
        EXPECT_FALSE(WindowSettings::Load(path).fullscreen);
        // Back to the window it was, not the display's size.
        EXPECT_EQ(WindowSettings::Load(path).size, (Vec2i{300, 500}));

        // F11 switches it too, and is kept as soon.
        SDL_Event key;
        SDL_zero(key);
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        backend.PollEvents();
        EXPECT_TRUE(window.IsFullscreen());
        EXPECT_TRUE(WindowSettings::Load(path).fullscreen);
    }
    if (restore.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", restore.c_str(), 1);
    Engine::ResetForTests();
}
