#include "engine/render/SpriteRenderer.h"
#include "tests/engine/backend/BackendFixture.h"

TEST(FramePacing, FramesKeepTheirScheduleAndStartAnewWhenFarOff) {
    constexpr double p = 0.01;
    struct Case {
        const char* what;
        double lastDue, frameStart, now, expected;
    };
    const Case cases[] = {
        {"the first frame is due a period after it started", 0.0, 5.0, 5.004, 5.01},
        {"a frame on time waits the rest of its period", 5.01, 5.01, 5.014, 5.02},
        // The sleep before it overshot by 3 ms: this wait is 3 ms shorter, not a period.
        {"an overshoot is taken from the next wait", 5.01, 5.013, 5.017, 5.02},
        {"a frame late by less than a period is due at once", 5.01, 5.025, 5.027, 5.02},
        {"a frame late by more than a period starts a new schedule", 5.01, 5.04, 5.045, 5.055},
        {"a schedule far ahead of the clock starts anew", 9.0, 5.0, 5.002, 5.012},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SdlBackend::NextFrameDue(c.lastDue, c.frameStart, c.now, p), c.expected, 1e-9) << c.what;
}

class StillFrameTest : public BackendTest {
protected:
    // The window's clock, not a screenshot's fixed one; no pacing, so frames run at once.
    void OpenLive() {
        SdlBackendOptions o;
        o.offscreen = true;
        std::string error;
        ASSERT_TRUE(m_Backend.Open(o, error)) << error;
        Time::SetTargetFrameRate(0);
        GameObject* cam = GameObject::Create("Camera");
        cam->GetTransform()->SetLocalPosition({0.f, 0.f, -10.f});
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::FromHex(c_Background));
    }
    static void PushWindowEvent(SDL_WindowEventID _Event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(_Event);
        SDL_PushEvent(&e);
    }
    SpriteRenderer* MakeShape(Vec3 _Position) {
        auto* r = GameObject::Create("Shape")->AddComponent<SpriteRenderer>();
        r->GetTransform()->SetLocalPosition(_Position);
        r->SetShape(ShapeKind::RECTANGLE);
        r->SetSize({1.f, 1.f});
        return r;
    }
};

TEST_F(StillFrameTest, AStillPictureIsPresentedOnceAndAgainOnlyWhenItChangesOrIsLost) {
    OpenLive();
    SpriteRenderer* shape = MakeShape({0.f, 0.f, 0.f});
    Application::Run(&m_Backend, 3);
    EXPECT_EQ(m_Backend.PresentedFrames(), 1);
    shape->GetTransform()->SetLocalPosition({1.f, 0.f, 0.f});
    Application::Run(&m_Backend, 3);
    EXPECT_EQ(m_Backend.PresentedFrames(), 2);

    // Uncovered or resized, the window may have lost its picture.
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    Application::Run(&m_Backend, 2);
    EXPECT_EQ(m_Backend.PresentedFrames(), 3);

    // Hidden, nothing is drawn however much changes; shown again, the latest picture is.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Application::Run(&m_Backend, 1);
    shape->GetTransform()->SetLocalPosition({2.f, 0.f, 0.f});
    Application::Run(&m_Backend, 3);
    EXPECT_EQ(m_Backend.PresentedFrames(), 3);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Application::Run(&m_Backend, 2);
    EXPECT_EQ(m_Backend.PresentedFrames(), 4);
    ASSERT_EQ(m_Backend.LastFrame().Size(), 1u);
    const auto& drawn = std::get<SpriteCommand>(m_Backend.LastFrame().Commands()[0]);
    const Rect moved = drawn.rect;
    shape->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
    Application::Run(&m_Backend, 1);
    EXPECT_NE(std::get<SpriteCommand>(m_Backend.LastFrame().Commands()[0]).rect.x, moved.x);
}

TEST_F(StillFrameTest, AFrameThatLeftRastersForLaterIsDrawnAgainUntilItIsExact) {
    OpenLive();
    // More new sizes of one sprite than a frame rasterises: the first frame draws some at a
    // size close to theirs, the next one draws them exact, and only then does the picture stand.
    const int sizes = SpriteCache::c_NewSizesPerFrame + 3;
    for (int i = 0; i < sizes; ++i) {
        auto* r = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        r->GetTransform()->SetLocalPosition({-4.f + i * 0.7f, 0.f, 0.f});
        r->SetSprite("icon_star");
        r->SetSize({0.5f + i * 0.05f, 0.5f + i * 0.05f});
    }
    Application::Run(&m_Backend, 4);
    EXPECT_EQ(m_Backend.PresentedFrames(), 2);
}

TEST_F(BackendTest, AScreenshotRunDrawsEveryFrame) {
    OpenWithCamera();
    RenderFrames(3);
    EXPECT_EQ(m_Backend.PresentedFrames(), 3);
}
