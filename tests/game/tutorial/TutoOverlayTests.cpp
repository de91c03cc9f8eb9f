// The tutorial overlay's moving parts on their own: the pointing hand on real time (restarting
// or going back and forth) and the swipe hint on game time.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/TutoTemplates.h"
#include "game/tutorial/TutoHandUI.h"
#include "game/tutorial/TutoSwipe.h"
#include "tests/support/GameFixture.h"

using TutoOverlayTest = GameTest;

// Plays the same 600-unit pass twice, first restarting and then going back and forth. The time
// scale is zero throughout, so a hand driven by game time would still be at its start at the first
// check.
TEST_F(TutoOverlayTest, HandsRestartOrGoBackAndKeepMovingWhileTheGameIsPaused) {
    LoadEmptyScene();
    GameObject* parent = GameObject::Create("Parent");
    for (bool pingPong : {false, true}) {
        SCOPED_TRACE(pingPong);
        TutoHandUI* hand =
            Instantiate(Template<TutoHandUI>(TutoTemplates::c_TutoHandUI), parent->GetTransform());
        ASSERT_NE(hand, nullptr);
        // One second and a straight curve make the position follow from the frame count: each 1/60
        // s frame moves the hand 10 units, so the tolerance of 12 allows about one frame of slip.
        hand->m_Tuning.m_MoveDuration = 1.f;
        hand->m_Tuning.m_Curve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
        Time::SetTimeScale(0.f);
        hand->Play(Vec3{0.f, 0.f, 0.f}, Vec3{600.f, 0.f, 0.f}, false, pingPong);
        Frames(30);
        EXPECT_NEAR(hand->GetPointedPosition().x, 300.f, 12.f) << "halfway, paused or not";
        Frames(30);
        EXPECT_NEAR(hand->GetPointedPosition().x, 600.f, 12.f) << "at the end after one pass";
        // Only the second pass tells the modes apart: after a quarter second the hand is 150 units
        // along, at 150 from the start or at 450 back from 600.
        Frames(15);
        EXPECT_NEAR(hand->GetPointedPosition().x, pingPong ? 450.f : 150.f, 12.f);
        Time::SetTimeScale(1.f);
    }
}

TEST_F(TutoOverlayTest, TheSwipeHintStandsStillWhileTheGameIsPaused) {
    LoadEmptyScene();
    RectTransform* container =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>("Container")->GetTransform());
    container->SetSizeDelta({400.f, 100.f});
    RectTransform* cursor =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>("Cursor", container)->GetTransform());
    GameObject* go = GameObject::Create("Swipe");
    // Kept inactive until its references and curve are set, so that the component does not start
    // without them.
    go->SetActive(false);
    TutoSwipe* swipe = go->AddComponent<TutoSwipe>();
    swipe->m_Container = container;
    swipe->m_Cursor = cursor;
    swipe->m_AnimCurve = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    go->SetActive(true);
    Frames(15);
    const float x = cursor->GetAnchoredPosition().x;
    EXPECT_LT(x, 200.f) << "the first pass runs right to left";
    EXPECT_GT(x, -200.f);
    Time::SetTimeScale(0.f);
    Frames(30);
    EXPECT_FLOAT_EQ(cursor->GetAnchoredPosition().x, x);
    Time::SetTimeScale(1.f);
    // The paused frames do not count: 15 and 60 make 1.25 s of game time, by which the first pass
    // is over and the cursor is on its way back.
    Frames(60);
    EXPECT_TRUE(swipe->IsGoingRight());
}

TEST_F(TutoOverlayTest, ATappingHandPressesFirstThenOpensEveryTapPeriodWhileTheGameIsPaused) {
    LoadEmptyScene();
    GameObject* parent = GameObject::Create("Parent");
    TutoHandUI* hand = Instantiate(Template<TutoHandUI>(TutoTemplates::c_TutoHandUI), parent->GetTransform());
    ASSERT_NE(hand, nullptr);
    hand->m_Tuning.m_TapDuration = 0.5f;
    const Image* image = hand->m_HandImage.Get();
    Time::SetTimeScale(0.f);
    hand->Play(Vec3{120.f, 340.f, 0.f}, false);
    EXPECT_EQ(image->GetSprite(), hand->m_Tuning.m_NormalSprite);
    // Every half second of real time the picture changes, pressing first; the hand stays put.
    const Sprite expected[] = {hand->m_Tuning.m_HoldSprite, hand->m_Tuning.m_NormalSprite,
                               hand->m_Tuning.m_HoldSprite};
    // Three rounds of 31 frames come to 1.55 s, past the changes due at 0.5, 1.0 and 1.5 s but
    // well short of a fourth at 2.0, so the extra frames do not upset the order.
    for (const Sprite& sprite : expected) {
        // Thirty frames of 1/60 s make the period, give or take the float sum: one more.
        Frames(31);
        EXPECT_EQ(image->GetSprite(), sprite);
        EXPECT_FLOAT_EQ(hand->GetPointedPosition().x, 120.f);
        EXPECT_FLOAT_EQ(hand->GetPointedPosition().y, 340.f);
    }
    Time::SetTimeScale(1.f);
}
