/*
 * Runs coroutines as tasks owned by a component and checks when they go on, what stops them and
 * what is logged when they throw. A test makes an object with a Runner, hands it a coroutine,
 * advances the frames and then reads the counters, flags or lists the coroutine wrote to. A task
 * runs at once up to its first wait and is taken further by the frames, as long as its owner is
 * alive and active. The coroutines write through pointers to the test's locals, so those must
 * outlive the last step of the task.
 */
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TimedTask.h"
#include "tests/engine/core/CoreFixture.h"

namespace {
// Runs whatever coroutine a test hands it, so each test states its own script.
class Runner final : public Component {
public:
    // Takes the task over from the caller, who keeps only the handle to ask about it or wait for
    // it.
    TaskHandle Run(TimedTask _Task) { return StartTask(std::move(_Task)); }
};

// Kept as a local inside a coroutine, it reports when the coroutine's frame is destroyed, whether
// the task ran to its end or was stopped at a wait.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

// Has no end of its own and waits before it counts, so the count is the number of waits completed.
// With 0 seconds it ticks once per frame.
TimedTask CountSeconds(int* _Ticks, float _Seconds, bool _Realtime) {
    while (true) {
        if (_Realtime)
            co_await WaitForSecondsRealtime(_Seconds);
        else
            co_await WaitForSeconds(_Seconds);
        ++*_Ticks;
    }
}
} // namespace

TEST_F(CoreTest, TaskRunsAtOnceToItsFirstWaitThenOncePerFrame) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    int steps = 0;
    // The pointer is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while a capture would stay in this temporary lambda, which is gone after
    // the statement.
    r->Run([](int* _S) -> TimedTask {
        while (true) {
            ++*_S;
            co_await NextFrame();
        }
    }(&steps));
    EXPECT_EQ(steps, 1);
    Frames(3);
    // One step from the start plus one for each of the three frames.
    EXPECT_EQ(steps, 4);
}

TEST_F(CoreTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeGoesOn) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    int game = 0, real = 0;
    r->Run(CountSeconds(&game, 0.5f, false));
    r->Run(CountSeconds(&real, 0.5f, true));
    Time::SetTimeScale(0.f);
    Frames(120); // two real seconds
    EXPECT_EQ(game, 0);
    // Two real seconds hold four waits of 0.5, though game time has not moved.
    EXPECT_EQ(real, 4);
    Time::SetTimeScale(2.f);
    Frames(30); // half a real second is a whole game second
    EXPECT_EQ(game, 2);
    EXPECT_EQ(real, 5);
}

TEST_F(CoreTest, WaitForSecondsResumesOnTheFrameItsTimeIsReached) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    int ticks = 0;
    r->Run(CountSeconds(&ticks, 0.1f, false));
    Frames(5, 0.02f);
    EXPECT_EQ(ticks, 0);
    Frames(1, 0.02f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(CoreTest, DeactivationStopsTheOwnersTasksAndRunsTheirDestructors) {
    GameObject* parent = GameObject::Create("P");
    auto* r = GameObject::Create("R", parent->GetTransform())->AddComponent<Runner>();
    bool destroyed = false;
    int ticks = 0;
    TaskHandle h = r->Run([](bool* _D, int* _T) -> TimedTask {
        Flag f{_D};
        while (true) {
            ++*_T;
            co_await NextFrame();
        }
    }(&destroyed, &ticks));
    Frames(2);
    // One tick at the start and two from the frames.
    EXPECT_EQ(ticks, 3);
    parent->SetActive(false); // the parent's deactivation reaches the child's tasks
    // Checked with no frame in between: the coroutine's locals are destroyed within the call to
    // SetActive.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(SceneManager::GetActiveScene()->Tasks().IsRunning(h));
    parent->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3) << "a stopped task does not come back with its object";
}

TEST_F(CoreTest, DestroyingTheOwnerStopsItsTasksAtOnce) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    int ticks = 0;
    r->Run(CountSeconds(&ticks, 0.f, false));
    Frames(1);
    EXPECT_EQ(ticks, 1);
    Object::Destroy(r->GetGameObject());
    // The count has to stay at 1 even through the first of these frames, so the tasks stop with
    // the call to Destroy and not at the end of the frame.
    Frames(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(CoreTest, ATaskThatDestroysItsOwnOwnerFinishesItsStepSafely) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    bool destroyed = false;
    int after = 0;
    r->Run([](Runner* _R, bool* _D, int* _After) -> TimedTask {
        Flag f{_D};
        // Waits first so that the destroy happens while a frame is resuming the task, not inside
        // the call to Run.
        co_await NextFrame();
        Object::Destroy(_R->GetGameObject());
        ++*_After; // still runs: the step completes, then the frame is dropped
        co_await NextFrame();
        ++*_After;
    }(r, &destroyed, &after));
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(destroyed);
}

TEST_F(CoreTest, WaitUntilAndWaitingForAnotherTask) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    bool go = false;
    std::vector<std::string> log;
    TaskHandle inner = r->Run([](bool* _Go, std::vector<std::string>* _Log) -> TimedTask {
        co_await WaitUntil([_Go] { return *_Go; });
        _Log->push_back("inner done");
    }(&go, &log));
    r->Run([](TaskHandle _Inner, std::vector<std::string>* _Log) -> TimedTask {
        // Waiting on a handle leaves the inner task as it is, running by itself; the outer one
        // goes on only after it has ended.
        co_await _Inner;
        _Log->push_back("outer resumed");
    }(inner, &log));
    Frames(3);
    EXPECT_TRUE(log.empty());
    go = true;
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner done", "outer resumed"}));
}

TEST_F(CoreTest, AwaitingASubTaskRunsItUnderTheSameOwner) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    std::vector<std::string> log;
    auto sub = [](std::vector<std::string>* _Log) -> TimedTask {
        _Log->push_back("sub start");
        co_await WaitForSeconds(0.05f);
        _Log->push_back("sub end");
    };
    // The sub-coroutine's lambda is passed by value, so the outer task holds its own copy and can
    // call it again after a wait.
    r->Run([](std::vector<std::string>* _Log, decltype(sub) _Sub) -> TimedTask {
        // Each call makes a new sub-task, so awaiting it twice runs it twice from the start.
        co_await _Sub(_Log);
        _Log->push_back("after sub");
        co_await _Sub(_Log);
        _Log->push_back("done");
    }(&log, sub));
    // No frame has run yet: awaiting a sub-task carries straight on into it, up to its own first
    // wait.
    EXPECT_EQ(log, (std::vector<std::string>{"sub start"}));
    Frames(20);
    EXPECT_EQ(
        log, (std::vector<std::string>{"sub start", "sub end", "after sub", "sub start", "sub end", "done"}));
}

TEST_F(CoreTest, TaskOnAnInactiveOwnerIsRefusedWithAWarning) {
    GameObject* go = GameObject::Create("R");
    auto* r = go->AddComponent<Runner>();
    go->SetActive(false);
    LogCapture capture;
    int ticks = 0;
    // Run still returns a handle when the task is refused, but it stands for nothing running, so a
    // caller can ask about it as usual.
    TaskHandle h = r->Run(CountSeconds(&ticks, 0.f, false));
    EXPECT_FALSE(SceneManager::GetActiveScene()->Tasks().IsRunning(h));
    EXPECT_EQ(capture.Count(LogLevel::WARNING, "Task not started"), 1);
}

TEST_F(CoreTest, ATaskThatThrowsEndsWithAnErrorLine) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    LogCapture capture;
    TaskHandle h = r->Run([]() -> TimedTask {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    // The exception does not come out of the frame loop. It ends this one task and becomes a log
    // line.
    Frames(2);
    EXPECT_FALSE(SceneManager::GetActiveScene()->Tasks().IsRunning(h));
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "boom"), 1);
    EXPECT_EQ(capture.Count(LogLevel::ERROR, "\"R\""), 1) << "the line names the owner";
}

TEST_F(CoreTest, AWaitUntilPredicateThatThrowsEndsItsTaskWithOneErrorLineNamingTheOwner) {
    struct Case {
        const char* what;
        bool deadRef; // a Ref read after its target was destroyed, else a plain throw
        const char* message;
    };
    const Case cases[] = {
        {"dead Ref", true, "destroyed"},
        {"plain throw", false, "predicate broke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* r = GameObject::Create("Waiter")->AddComponent<Runner>();
        GameObject* target = GameObject::Create("Target");
        Ref<GameObject> ref = target;
        const bool deadRef = c.deadRef;
        bool resumed = false;
        TaskHandle h = r->Run([](Ref<GameObject> _Target, bool _DeadRef, bool* _Resumed) -> TimedTask {
            co_await WaitUntil([_Target, _DeadRef]() -> bool {
                // In the other case the target is read through a Ref whose object has been
                // destroyed, and that read is what throws.
                if (!_DeadRef) throw std::runtime_error("predicate broke");
                return !_Target->activeSelf();
            });
            *_Resumed = true;
        }(ref, deadRef, &resumed));
        int sideTicks = 0;
        // A second task of the same owner, there to show that a throwing predicate ends its own
        // task only.
        TaskHandle side = r->Run(CountSeconds(&sideTicks, 0.f, false));
        Object::Destroy(target);

        // Capturing starts after Run, so the one line counted below has to come from a frame and
        // not from starting the task.
        LogCapture capture;
        EXPECT_NO_THROW(Frames(3));
        EXPECT_FALSE(resumed);
        EXPECT_FALSE(SceneManager::GetActiveScene()->Tasks().IsRunning(h));
        // One line over three frames: the predicate is not asked again once it has thrown.
        EXPECT_EQ(capture.Count(LogLevel::ERROR), 1);
        EXPECT_EQ(capture.Count(LogLevel::ERROR, "\"Waiter\""), 1);
        EXPECT_EQ(capture.Count(LogLevel::ERROR, c.message), 1);
        // The owner's other task and the frame carry on.
        EXPECT_TRUE(SceneManager::GetActiveScene()->Tasks().IsRunning(side));
        EXPECT_EQ(sideTicks, 3);
        Object::Destroy(r->GetGameObject());
        Frames(1);
    }
}
