/*
 * Checks how an Animator moves through its states: where it starts, when a trigger takes effect,
 * what follows a state's end and what an unknown name does. AddTestStates supplies a common set of
 * four states, added in an order that matters because the first becomes the starting one. Time
 * passes either through the fixture's Frames or by calling Advance directly, which lets a test
 * choose the step. Finished states are observed through onStateFinished.
 */
#include <algorithm>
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

// States as a game would give them: a looping rest first (the one an animator starts in), a
// punch back to rest, a fall that holds its last pose, and a looping spin.
void AddTestStates(Animator& _Animator) {
    _Animator.AddState({"Rest", 1.f, true, "", [](float) { return AnimatorPose{}; }});
    // Starts at scale 1.25 and shrinks to 1, for example 1.125 halfway, so it meets the rest pose
    // without a jump.
    _Animator.AddState({"Punch", 0.25f, false, "Rest", [](float _T) {
                            AnimatorPose p;
                            p.scale = Vec2::one() * (1.f + 0.25f * (1.f - _T));
                            return p;
                        }});
    _Animator.AddState({"Fall", 0.5f, false, "", [](float _T) {
                            AnimatorPose p;
                            // The min keeps alpha from going below 0 should _T pass 1.
                            p.alpha = 1.f - std::min(_T, 1.f);
                            return p;
                        }});
    _Animator.AddState({"Spin", 0.6f, true, "", [](float _T) {
                            AnimatorPose p;
                            // A full turn per loop, so the end meets the start.
                            p.rotation = 360.f * _T;
                            return p;
                        }});
}
} // namespace

TEST_F(RenderTest, AnimatorWithoutStatesHoldsTheRestPoseAndStartsInItsFirstState) {
    auto* a = GameObject::Create("A")->AddComponent<Animator>();
    EXPECT_EQ(a->GetCurrentStateName(), "");
    EXPECT_EQ(a->GetPose().scale, Vec2::one());
    EXPECT_EQ(a->GetPose().alpha, 1.f);
    EXPECT_EQ(a->GetNormalizedTime(), 0.f);
    LogCapture log;
    a->SetTrigger("Punch");
    Frames(2);
    // One warning over two frames: a trigger that leads nowhere is used up, not tried again.
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"Punch\" leads to no state"), 1);
    AddTestStates(*a);
    EXPECT_EQ(a->GetCurrentStateName(), "Rest") << "the first state added is where it starts";
}

TEST_F(RenderTest, AnimatorTriggerPlaysItsStateOnTheNextUpdateAndReturnsToItsNext) {
    GameObject* go = GameObject::Create("Turret");
    auto* a = go->AddComponent<Animator>();
    AddTestStates(*a);
    auto* log = go->AddComponent<FinishedLog>();
    a->onStateFinished.Subscribe(log, &FinishedLog::OnFinished);
    a->SetTrigger("Punch");
    // SetTrigger only records the request; the state changes in the next update. No transition was
    // added, so the trigger finds the state by its own name.
    EXPECT_EQ(a->GetCurrentStateName(), "Rest");
    Frames();
    EXPECT_EQ(a->GetCurrentStateName(), "Punch");
    EXPECT_GT(a->GetPose().scale.x, 1.f);
    Frames(20); // 0.25 s
    EXPECT_EQ(a->GetCurrentStateName(), "Rest");
    // The looping rest state does not report an end, before or after the punch.
    EXPECT_EQ(log->states, (std::vector<std::string>{"Punch"}));
    EXPECT_EQ(a->GetPose().scale, Vec2::one());
}

TEST_F(RenderTest, AnimatorStatesEndAsTheyAreMadeTo) {
    struct Case {
        std::string state;
        float seconds;
        std::string after;
        int finished;
    };
    // Each time is split into ten steps. Fall passes its 0.5 s in the third step of 0.2 s and must
    // stay silent in the other seven. Spin goes round eight times in 5 s without reporting. Punch
    // ends in the third step of 0.1 s.
    const Case cases[] = {
        {"Fall", 2.f, "Fall", 1},  // no next: holds its last pose, says so once
        {"Spin", 5.f, "Spin", 0},  // loops for ever
        {"Rest", 5.f, "Rest", 0},  //
        {"Punch", 1.f, "Rest", 1}, // on to its next
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto* a = GameObject::Create("A")->AddComponent<Animator>();
        AddTestStates(*a);
        int finished = 0;
        a->onStateFinished.Subscribe(a, [&finished](const std::string&) { ++finished; });
        a->Play(c.state);
        for (int i = 0; i < 10; ++i)
            a->Advance(c.seconds / 10.f);
        EXPECT_EQ(a->GetCurrentStateName(), c.after);
        EXPECT_EQ(finished, c.finished);
    }
    auto* fallen = GameObject::Create("Fallen")->AddComponent<Animator>();
    AddTestStates(*fallen);
    fallen->Play("Fall");
    // A single step far past the 0.5 s must still land on the final pose.
    fallen->Advance(3.f);
    EXPECT_FLOAT_EQ(fallen->GetPose().alpha, 0.f) << "the held pose is the last one";
}

TEST_F(RenderTest, AnimatorCustomStatesTransitionsAndBadNames) {
    auto* a = GameObject::Create("A")->AddComponent<Animator>();
    AddTestStates(*a);
    AnimatorPose lifted;
    lifted.offset = {0.f, 1.f};
    a->AddState({"Lift", 0.5f, false, "Rest", [lifted](float) { return lifted; }});
    a->AddTransition("Fire", "Lift");
    a->SetTrigger("Fire");
    // Three steps of 0.1 s follow in this test, less than Lift's 0.5 s, so Lift cannot end by
    // itself and hide a wrong change of state.
    a->Advance(0.1f);
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    EXPECT_EQ(a->GetPose().offset, Vec2(0.f, 1.f));

    LogCapture log;
    a->Play("NoSuchState");
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    a->SetTrigger("Nothing");
    a->Advance(0.1f);
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    // One from Play and one from the trigger; neither disturbed the running state.
    EXPECT_EQ(log.Count(LogLevel::WARNING), 2);

    // A trigger reset before the update never plays.
    a->SetTrigger("Punch");
    a->ResetTrigger("Punch");
    a->Advance(0.1f);
    EXPECT_EQ(a->GetCurrentStateName(), "Lift");
    // Game time: a paused game holds the animation.
    a->Play("Punch");
    // Unpaused, sixty frames would outlast the 0.25 s punch and bring back the rest state.
    Time::SetTimeScale(0.f);
    Frames(60);
    EXPECT_EQ(a->GetCurrentStateName(), "Punch");
    Time::SetTimeScale(1.f);
}
