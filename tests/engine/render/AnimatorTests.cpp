#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
class FinishedLog final : public Component {
public:
    void OnFinished(const std::string& _State) { states.push_back(_State); }
    std::vector<std::string> states;
};
} // namespace

TEST_F(RenderTest, AnimatorTriggerPlaysItsStateOnTheNextUpdateAndReturnsToIdle) {
    GameObject* go = GameObject::Create("Turret");
    auto* a = go->AddComponent<Animator>();
    auto* log = go->AddComponent<FinishedLog>();
    a->onStateFinished.Subscribe(log, &FinishedLog::OnFinished);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    a->SetTrigger("Hit");
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    Frames();
    EXPECT_EQ(a->GetCurrentStateName(), "Hit");
    EXPECT_GT(a->GetPose().scale.x, 1.f);
    Frames(20); // 0.25 s
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    EXPECT_EQ(log->states, (std::vector<std::string>{"Hit"}));
    EXPECT_EQ(a->GetPose().scale, Vec2::one());
}

TEST_F(RenderTest, AnimatorStatesEndAsTheyAreMadeTo) {
    struct Case {
        std::string state;
        float seconds;
        std::string after;
        int finished;
    };
    const Case cases[] = {
        {"Death", 2.f, "Death", 1},                         // holds its last pose, says so once
        {"Lose", 2.f, "Lose", 1},   {"Win", 5.f, "Win", 0}, // loops for ever
        {"Idle", 5.f, "Idle", 0},   {"Attack", 1.f, "Idle", 1}, {"Generate", 1.f, "Idle", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto* a = GameObject::Create("A")->AddComponent<Animator>();
        int finished = 0;
        a->onStateFinished.Subscribe(a, [&finished](const std::string&) { ++finished; });
        a->Play(c.state);
        for (int i = 0; i < 10; ++i)
            a->Advance(c.seconds / 10.f);
        EXPECT_EQ(a->GetCurrentStateName(), c.after);
        EXPECT_EQ(finished, c.finished);
    }
    auto* dead = GameObject::Create("Dead")->AddComponent<Animator>();
    dead->Play("Death");
    dead->Advance(3.f);
    EXPECT_FLOAT_EQ(dead->GetPose().alpha, 0.f);
}

TEST_F(RenderTest, AnimatorCustomStatesTransitionsAndBadNames) {
    auto* a = GameObject::Create("A")->AddComponent<Animator>();
    AnimatorPose lifted;
    lifted.offset = {0.f, 1.f};
    a->AddState({"Lift", 0.5f, false, "Idle", [lifted](float) { return lifted; }});
    a->AddTransition("Fire", "Lift");
    a->SetTrigger("Fire");
    a->Advance(0.1f);
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    EXPECT_EQ(a->GetPose().offset, Vec2(0.f, 1.f));

    LogCapture log;
    a->Play("NoSuchState");
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    a->SetTrigger("Nothing");
    a->Advance(0.1f);
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    EXPECT_EQ(log.Count(LogLevel::WARNING), 2);

    // A trigger reset before the update never plays.
    a->SetTrigger("Hit");
    a->ResetTrigger("Hit");
    a->Advance(0.1f);
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    // Game time: a paused game holds the animation.
    a->Play("Hit");
    Time::SetTimeScale(0.f);
    Frames(60);
    EXPECT_EQ(a->GetCurrentStateName(), "Hit");
    Time::SetTimeScale(1.f);
}
