// Views: hidden from creation, fades on real time, input from the first frame of a fade in and
// none from the first frame of a fade out, and the shown / hidden events on every request.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/RectTransform.h"
#include "game/core/View.h"
#include "tests/support/GameFixture.h"

namespace {
class TestPanel final : public View<TestPanel> {};

class ViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadEmptyScene();
        EventSystem::Ensure();
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();

        // The panel fills the canvas; a pressable square sits in its middle. It is wired before
        // its first activation, as the content builders do.
        GameObject* panel = GameObject::Create<RectTransform>("Panel", canvas->GetTransform());
        panel->SetActive(false);
        static_cast<RectTransform*>(panel->GetTransform())->FillParent();
        CanvasGroup* group = panel->AddComponent<CanvasGroup>();
        m_View = panel->AddComponent<TestPanel>();
        m_View->m_Group = group;
        GameObject* button = GameObject::Create<RectTransform>("Button", panel->GetTransform());
        static_cast<RectTransform*>(button->GetTransform())->SetSizeDelta({300.f, 300.f});
        button->AddComponent<Image>();
        PressTrigger* trigger = button->AddComponent<PressTrigger>();
        trigger->onPress.Subscribe(this, [this] { ++m_Presses; });
        m_Button = button->GetTransform();
        panel->SetActive(true);

        TestPanel::onShow.Subscribe(this, [this] { ++m_Shown; });
        TestPanel::onHide.Subscribe(this, [this] { ++m_Hidden; });
        TestPanel::onTransitionFinished.Subscribe(this, [this] { ++m_Finished; });
    }

    CanvasGroup& Group() const { return *m_View->m_Group; }
    bool Active() const { return m_View->GetGameObject()->activeSelf(); }
    bool CatchesInput() const { return Group().IsInteractable() && Group().GetBlocksRaycasts(); }
    // A press on the button, through the event system, on the next frame.
    void PressButton() {
        Canvas::ForceUpdateCanvases();
        const Vec2 at = static_cast<RectTransform*>(m_Button)->GetWorldCenter();
        Input::InjectPointerDown(at);
        Frames(1);
        Input::InjectPointerUp(at);
        Frames(1);
    }
    // Frames until the running fade ends; the real seconds it took.
    float SecondsUntilFinished() {
        const int before = m_Finished;
        const float start = Time::unscaledTime();
        FramesUntil([&] { return m_Finished > before; }, 600);
        return Time::unscaledTime() - start;
    }
    void ShowFully() {
        m_View->Show();
        SecondsUntilFinished();
    }
    void CheckPausedFade(bool _Show) {
        if (!_Show) ShowFully();
        Time::SetTimeScale(0.f);
        const ViewTuning& s = m_View->m_ViewTuning;
        const float duration = _Show ? s.m_FadeInDuration : s.m_FadeOutDuration;
        _Show ? m_View->Show() : m_View->Hide();
        Frames(2);
        EXPECT_GT(Group().GetAlpha(), 0.f);
        EXPECT_LT(Group().GetAlpha(), 1.f);
        const float took = 2.f / 60.f + SecondsUntilFinished();
        EXPECT_GE(took, duration - 1e-4f);
        EXPECT_LE(took, duration + 2.f / 60.f);
        EXPECT_EQ(Group().GetAlpha(), _Show ? 1.f : 0.f);
        EXPECT_EQ(Active(), _Show);
        EXPECT_EQ(CatchesInput(), _Show);
    }

    TestPanel* m_View = nullptr;
    Transform* m_Button = nullptr;
    int m_Presses = 0;
    int m_Shown = 0;
    int m_Hidden = 0;
    int m_Finished = 0;
};
} // namespace

TEST_F(ViewTest, HiddenFromItsCreation) {
    EXPECT_FALSE(m_View->IsVisible());
    EXPECT_FALSE(Active());
    EXPECT_EQ(Group().GetAlpha(), 0.f);
    EXPECT_FALSE(CatchesInput());
}

// Both fades take their duration in real time, also while the game is paused.
TEST_F(ViewTest, FadeInTakesItsDurationOfRealTimeEvenWhenPaused) {
    CheckPausedFade(true);
}
TEST_F(ViewTest, FadeOutTakesItsDurationOfRealTimeEvenWhenPaused) {
    CheckPausedFade(false);
}

TEST_F(ViewTest, CatchesInputFromTheFirstFrameOfAFadeIn) {
    m_View->Show();
    EXPECT_TRUE(CatchesInput());
    PressButton();
    EXPECT_LT(Group().GetAlpha(), 0.5f); // still fading in
    EXPECT_EQ(m_Presses, 1);
}

TEST_F(ViewTest, DropsInputAtOnceOnAFadeOut) {
    ShowFully();
    m_View->Hide();
    EXPECT_FALSE(CatchesInput());
    PressButton();
    EXPECT_GT(Group().GetAlpha(), 0.5f); // still drawn, fading out
    EXPECT_EQ(m_Presses, 0);
}

TEST_F(ViewTest, ShowOnAVisibleViewRaisesOnShowWithoutANewFade) {
    ShowFully();
    ASSERT_EQ(m_Shown, 1);
    ASSERT_EQ(m_Finished, 1);
    m_View->Show();
    EXPECT_EQ(m_Shown, 2);
    EXPECT_EQ(Group().GetAlpha(), 1.f);
    Seconds(0.5f);
    EXPECT_EQ(Group().GetAlpha(), 1.f);
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(ViewTest, HideOnAHiddenViewRaisesOnHideWithoutAFade) {
    m_View->Hide();
    EXPECT_EQ(m_Hidden, 1);
    EXPECT_FALSE(Active());
    Seconds(0.5f);
    EXPECT_EQ(m_Finished, 0);
    EXPECT_FALSE(Active());
}

// A fade out that starts during a fade in wins: the view ends hidden, transparent and deaf.
TEST_F(ViewTest, HideDuringAFadeInEndsHidden) {
    m_View->Show();
    Frames(6);
    m_View->Hide();
    Seconds(1.f);
    EXPECT_FALSE(m_View->IsVisible());
    EXPECT_FALSE(Active());
    EXPECT_EQ(Group().GetAlpha(), 0.f);
    EXPECT_FALSE(CatchesInput());
}

// A view class's events outlive scenes; the reset between tests must still leave them empty.
TEST_F(ViewTest, ViewEventsAreClearedByTheReset) {
    ASSERT_TRUE(TestPanel::onShow.HasSubscribers());
    Engine::ResetForTests();
    EXPECT_FALSE(TestPanel::onShow.HasSubscribers());
    EXPECT_FALSE(TestPanel::onHide.HasSubscribers());
    EXPECT_FALSE(TestPanel::onTransitionFinished.HasSubscribers());
}
