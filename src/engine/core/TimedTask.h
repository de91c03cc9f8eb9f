#pragma once
// TimedTask: a C++20 coroutine owned by a component and resumed by its scene once per frame.
//
//   TimedTask Turret::Loop() {
//       while (true) {
//           co_await WaitForSeconds(m_Period);   // game time: stands still at time scale 0
//           Fire();
//       }
//   }
//   StartTask(Loop());
//
// Waits: WaitForSeconds (game time), WaitForSecondsRealtime (unscaled time), NextFrame(),
// WaitUntil(predicate), a TaskHandle (another task's end), or a TimedTask (started under the same
// owner, then awaited). A wait always lasts at least until the next frame's resumption.
// Stopping a task destroys its coroutine frame, so its locals run their destructors.
//
// Never hold a raw pointer across a wait. Anything may be destroyed while a task sleeps; keep a
// Ref and re-read it after every co_await (inside a WaitUntil predicate too):
//
//   Ref<Turret> target = m_Target;
//   co_await WaitUntil([target] { return !target || target->IsReady(); });
//   if (!target) co_return;
//
// An exception escaping a task, or its WaitUntil predicate (a dead Ref used there throws
// DeadRefError), is one error line naming the owner, and ends that task; the frame goes on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

class Component;
class TaskScheduler;

// Identifies a started task; stale once the task has ended.
struct TaskHandle {
    std::uint32_t index = 0xffffffffu;
    std::uint32_t generation = 0;
    bool operator==(const TaskHandle&) const = default;
};

enum class TaskWait : std::uint8_t { NONE, NEXT_FRAME, GAME_TIME, REAL_TIME, UNTIL, TASK };

class TimedTask {
public:
    struct promise_type {
        TaskWait wait = TaskWait::NONE;
        double until = 0.0;
        bool (*predicate)(void*) = nullptr;
        void* predicateContext = nullptr;
        TaskHandle waitingFor;
        Component* owner = nullptr;
        TaskScheduler* scheduler = nullptr;

        TimedTask get_return_object() {
            return TimedTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    TimedTask() = default;
    explicit TimedTask(Handle _H) : m_Handle(_H) {}
    TimedTask(TimedTask&& _O) noexcept : m_Handle(std::exchange(_O.m_Handle, {})) {}
    TimedTask& operator=(TimedTask&& _O) noexcept {
        if (this != &_O) {
            Reset();
            m_Handle = std::exchange(_O.m_Handle, {});
        }
        return *this;
    }
    TimedTask(const TimedTask&) = delete;
    TimedTask& operator=(const TimedTask&) = delete;
    ~TimedTask() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    Handle Release() { return std::exchange(m_Handle, {}); }

    // co_await SubTask(): starts it under the awaiting task's owner and waits for its end.
    struct SubTaskAwaiter;
    SubTaskAwaiter operator co_await() &&;

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

struct TimedTask::SubTaskAwaiter {
    TimedTask task;
    bool await_ready() const noexcept { return !task.IsValid(); }
    bool await_suspend(Handle _Awaiting);
    void await_resume() const noexcept {}
};
inline TimedTask::SubTaskAwaiter TimedTask::operator co_await() && {
    return SubTaskAwaiter{std::move(*this)};
}

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float _Seconds) : seconds(_Seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedTask::Handle _H) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float _Seconds) : seconds(_Seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedTask::Handle _H) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedTask::Handle _H) const noexcept { _H.promise().wait = TaskWait::NEXT_FRAME; }
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter NextFrame() {
    return {};
}

// Resumes on the first frame at which the predicate holds (tested once per frame, never at once).
template <class F> struct WaitUntilAwaiter {
    F predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedTask::Handle _H) noexcept {
        auto& p = _H.promise();
        p.wait = TaskWait::UNTIL;
        p.predicateContext = &predicate;
        p.predicate = [](void* _Ctx) -> bool { return static_cast<bool>((*static_cast<F*>(_Ctx))()); };
    }
    void await_resume() const noexcept {}
};
template <class F> WaitUntilAwaiter<F> WaitUntil(F _Predicate) {
    return {std::move(_Predicate)};
}

// co_await handle: waits until that task has ended (at once if it already has).
struct TaskHandleAwaiter {
    TaskHandle handle;
    bool await_ready() const noexcept;
    void await_suspend(TimedTask::Handle _H) const noexcept {
        _H.promise().wait = TaskWait::TASK;
        _H.promise().waitingFor = handle;
    }
    void await_resume() const noexcept {}
};
inline TaskHandleAwaiter operator co_await(TaskHandle _Handle) {
    return {_Handle};
}
