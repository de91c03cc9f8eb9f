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
        {"Generate", 1.f, "Idle", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto* a = GameObject::Create("Turret")->AddComponent<Animator>();
        GameAnimations::AddStates(*a);
        EXPECT_EQ(a->GetCurrentStateName(), "Idle") << "an animator starts at rest";
        int finished = 0;
        a->onStateFinished.Subscribe(a, [&finished](const std::string&) { ++finished; });
        a->Play(c.state);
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
    a->Play("Death");
    a->Advance(3.f);
    EXPECT_FLOAT_EQ(a->GetPose().alpha, 0.f);
}
