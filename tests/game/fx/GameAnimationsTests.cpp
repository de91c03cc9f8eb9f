/*
 * Checks the states that GameAnimations adds to an Animator: where each one ends, how often it
 * reports its end, and the pose it gives along the way. Each test loads an empty scene, puts an
 * Animator on a new object and adds the states before it plays or triggers one. No game frames are
 * run; time passes only through Advance, so each pose is read at a chosen moment.
 */
#include <algorithm>
#include <string>

#include "engine/render/Animator.h"
#include "game/fx/GameAnimations.h"
#include "tests/support/GameFixture.h"

using GameAnimationsTest = GameTest;

TEST_F(GameAnimationsTest, EachStateEndsAsTurretsAndBasesNeedIt) {
    LoadEmptyScene();
    struct Case {
        std::string state;
        float seconds;
        std::string after;
        int finished;
    };
    const Case cases[] = {
        {"Death", 2.f, "Death", 1}, // holds its last pose, says so once
        {"Lose", 2.f, "Lose", 1},   //
        {"Win", 5.f, "Win", 0},     // loops for ever
        {"Idle", 5.f, "Idle", 0},   //
        {"Hit", 1.f, "Idle", 1},    // back to rest
        {"Attack", 1.f, "Idle", 1}, //
        {"Generate", 1.f, "Idle", 1}, {"Land", 1.f, "Idle", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto* a = GameObject::Create("Turret")->AddComponent<Animator>();
        GameAnimations::AddStates(*a);
        EXPECT_EQ(a->GetCurrentStateName(), "Idle") << "an animator starts at rest";
        int finished = 0;
        // Subscribed before Play, so a notice sent at any point of the state is counted, and a
        // state that reports its end twice fails the case.
        a->onStateFinished.Subscribe(a, [&finished](const std::string&) { ++finished; });
        a->Play(c.state);
        // The time goes in as ten equal steps, so a state that has ended is advanced further:
        // Death gets 0.2 s a step, and must neither leave its last pose nor report again.
        for (int i = 0; i < 10; ++i)
            a->Advance(c.seconds / 10.f);
        EXPECT_EQ(a->GetCurrentStateName(), c.after);
        EXPECT_EQ(finished, c.finished);
    }
}

TEST_F(GameAnimationsTest, AHitPunchesOutAndADeathFadesAway) {
    LoadEmptyScene();
    auto* a = GameObject::Create("Turret")->AddComponent<Animator>();
    GameAnimations::AddStates(*a);
    a->SetTrigger("Hit");
    a->Advance(0.05f);
    EXPECT_EQ(a->GetCurrentStateName(), "Hit");
    EXPECT_GT(a->GetPose().scale.x, 1.f);
    // Played straight over the unfinished hit, so the fade must also work when it interrupts
    // another state.
    a->Play("Death");
    a->Advance(3.f);
    EXPECT_FLOAT_EQ(a->GetPose().alpha, 0.f);
}

// A landing starts above the slot and ends exactly at rest, with no step back into the air once
// the turret has touched down.
TEST_F(GameAnimationsTest, ALandingFallsOntoTheSlotAndEndsAtRest) {
    LoadEmptyScene();
    const TurretLandTuning land{
        .m_Duration = 0.5f, .m_DropHeight = 2.f, .m_FallShare = 0.4f, .m_Squash = 0.3f};
    auto* a = GameObject::Create("Turret")->AddComponent<Animator>();
    GameAnimations::AddStates(*a, land);
    a->SetTrigger(GameAnimations::c_Land);
    // A step of no length lets the pose be read at the very start of the landing, at the full drop
    // height of 2.
    a->Advance(0.f);
    EXPECT_FLOAT_EQ(a->GetPose().offset.y, land.m_DropHeight);
    float lastHeight = land.m_DropHeight;
    float widest = 1.f;
    // 49 steps of 0.01 s reach 0.49 s of the 0.5 s, so the state must still be Land at each check;
    // a fiftieth would sit on the end itself, where float rounding decides.
    for (int i = 0; i < 49; ++i) {
        a->Advance(land.m_Duration / 50.f);
        ASSERT_EQ(a->GetCurrentStateName(), "Land");
        const AnimatorPose p = a->GetPose();
        EXPECT_LE(p.offset.y, lastHeight) << "it only ever falls";
        lastHeight = p.offset.y;
        widest = std::max(widest, p.scale.x);
    }
    // The widest pose is sampled only every 0.01 s and the peak of 1.3 may fall between two
    // samples, hence the tolerance.
    EXPECT_NEAR(widest, 1.f + land.m_Squash, 0.02f) << "it squashes as it hits the slot";
    a->Advance(land.m_Duration);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    const AnimatorPose rest = a->GetPose();
    EXPECT_EQ(rest.offset, Vec2::zero());
    EXPECT_EQ(rest.scale, Vec2::one());
    EXPECT_EQ(rest.alpha, 1.f);
}

// The ring hears the same trigger: hidden until the turret touches down, it then grows and fades,
// and is hidden again at the end.
TEST_F(GameAnimationsTest, TheLandingRingShowsAfterTheFallAndFadesOut) {
    LoadEmptyScene();
    const LandRingTuning ring{.m_Delay = 0.2f, .m_Duration = 0.4f, .m_FromScale = 0.5f, .m_ToScale = 1.5f};
    auto* a = GameObject::Create("Ring")->AddComponent<Animator>();
    GameAnimations::AddRingStates(*a, ring);
    EXPECT_EQ(a->GetPose().alpha, 0.f) << "a ring is hidden until its turret lands";
    a->SetTrigger(GameAnimations::c_Land);
    a->Advance(0.1f);
    EXPECT_EQ(a->GetCurrentStateName(), "Ring");
    EXPECT_EQ(a->GetPose().alpha, 0.f) << "still falling";
    // 0.25 s in all, just past the delay of 0.2 s, so the ring is visible and its scale lies
    // strictly between 0.5 and 1.5.
    a->Advance(0.15f);
    const AnimatorPose shown = a->GetPose();
    EXPECT_GT(shown.alpha, 0.f);
    EXPECT_GT(shown.scale.x, ring.m_FromScale);
    EXPECT_LT(shown.scale.x, ring.m_ToScale);
    a->Advance(1.f);
    EXPECT_EQ(a->GetCurrentStateName(), "Hidden");
    EXPECT_EQ(a->GetPose().alpha, 0.f);
}
