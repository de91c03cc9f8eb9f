#pragma once
// The per-scene list of running tasks. Resumes each task at most once per frame, in slot order;
// tasks started during the resumption pass first run at their start and then from the next frame.
// A task stopped while it runs (it deactivated or destroyed its own owner) is destroyed as soon as
// it suspends, never under its own feet.
#include <vector>

#include "engine/core/TimedTask.h"

class TaskScheduler final {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle Start(Component* _Owner, TimedTask _Task);
    void Stop(TaskHandle _Handle);
    void StopOwnedBy(const Component* _Owner);
    bool IsRunning(TaskHandle _Handle) const;
    // One resumption pass for this frame.
    void ResumeAll();
    void StopAll();
    std::size_t RunningCount() const { return m_Running; }

    // The scheduler whose pass is running (for awaiters that read the clocks).
    static TaskScheduler* Current() { return s_Current; }

private:
    struct Slot {
        TimedTask::Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        int startFrame = -1;
        bool active = false;
        bool running = false;
        bool stopRequested = false;
    };
    void Finish(std::uint32_t _Index);
    // Whether the slot's wait is over. A WaitUntil predicate that throws ends the task here.
    bool Ready(std::uint32_t _Index);
    void RunSlot(std::uint32_t _Index);
    friend struct TimedTask::SubTaskAwaiter;

    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_Free;
    std::size_t m_Running = 0;
    static inline TaskScheduler* s_Current = nullptr;
};
