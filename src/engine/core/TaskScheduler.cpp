/*
 * Runs coroutine tasks from a table of slots, each reused after its task ends. Start runs a task
 * straight away up to its first wait; the awaiters write into the promise what it waits for, and
 * ResumeAll later asks Ready about that wait and resumes through RunSlot. Finish is where a slot
 * is released and its coroutine frame destroyed. A handle pairs a slot index with a generation, so
 * it goes stale once the slot is released.
 */
#include "engine/core/TaskScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
// One error line for a task that ended on an exception, naming its owner as hook failures do.
void ReportTaskFailure(const Component* _Owner, std::exception_ptr _Error) {
    const std::string owner = _Owner ? _Owner->GetName() : std::string("?");
    try {
        std::rethrow_exception(_Error);
    } catch (const std::exception& e) {
        Log::Error("A task of \"" + owner + "\" stopped: " + e.what());
    } catch (...) {
        Log::Error("A task of \"" + owner + "\" stopped on an unknown exception");
    }
}
} // namespace

// The coroutine calls this while the exception is still being handled, so current_exception finds
// it. Returning normally leads to the final suspend, where RunSlot sees done() and finishes the
// slot.
void TimedTask::promise_type::unhandled_exception() noexcept {
    ReportTaskFailure(owner, std::current_exception());
}

void WaitForSeconds::await_suspend(TimedTask::Handle _H) const noexcept {
    auto& p = _H.promise();
    p.wait = TaskWait::GAME_TIME;
    // The deadline is absolute: waiting 0.5 s from time 10 gives 10.5, and the first pass at or
    // past that resumes the task.
    p.until = Time::timeAsDouble() + static_cast<double>(seconds);
}

void WaitForSecondsRealtime::await_suspend(TimedTask::Handle _H) const noexcept {
    auto& p = _H.promise();
    p.wait = TaskWait::REAL_TIME;
    p.until = Time::unscaledTimeAsDouble() + static_cast<double>(seconds);
}

bool TaskHandleAwaiter::await_ready() const noexcept {
    // Outside a running task there is no current scheduler, so the wait counts as over.
    TaskScheduler* s = TaskScheduler::Current();
    return !s || !s->IsRunning(handle);
}

bool TimedTask::SubTaskAwaiter::await_suspend(Handle _Awaiting) {
    auto& p = _Awaiting.promise();
    if (!p.scheduler || !p.owner) return false;
    // The sub-task runs here up to its first wait. If it ends within that stretch, returning false
    // lets the awaiting task carry on in the same frame.
    const TaskHandle h = p.scheduler->Start(p.owner, std::move(task));
    if (!p.scheduler->IsRunning(h)) return false;
    p.wait = TaskWait::TASK;
    p.waitingFor = h;
    return true;
}

TaskScheduler::TaskScheduler() {
    m_Slots.reserve(64);
}

TaskScheduler::~TaskScheduler() {
    StopAll();
}

// Takes over the coroutine frame. An empty task gives the default handle, whose index lies outside
// the table and so reads as not running. The owner must not be null once there is a task to start.
TaskHandle TaskScheduler::Start(Component* _Owner, TimedTask _Task) {
    TimedTask::Handle h = _Task.Release();
    if (!h) return {};
    std::uint32_t index;
    if (!m_Free.empty()) {
        index = m_Free.back();
        m_Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.push_back({});
    }
    Slot& s = m_Slots[index];
    s.handle = h;
    s.owner = _Owner;
    s.startFrame = Time::frameCount();
    s.active = true;
    s.running = false;
    s.stopRequested = false;
    h.promise().owner = _Owner;
    h.promise().scheduler = this;
    h.promise().wait = TaskWait::NONE;
    ++_Owner->m_TaskCount;
    ++m_Running;
    // Taken before the run: a task that ends in its first stretch raises the slot's generation,
    // and the caller must get a handle that is already stale, not one to the slot's next user.
    const TaskHandle handle{index, s.generation};
    RunSlot(index);
    return handle;
}

void TaskScheduler::RunSlot(std::uint32_t _Index) {
    TimedTask::Handle h = m_Slots[_Index].handle;
    m_Slots[_Index].running = true;
    // Runs nest when a task starts another, so the outer scheduler is put back afterwards.
    TaskScheduler* previous = s_Current;
    s_Current = this;
    h.resume();
    s_Current = previous;
    Slot& s = m_Slots[_Index]; // the resume may have grown the table
    s.running = false;
    if (h.done() || s.stopRequested) Finish(_Index);
}

void TaskScheduler::Finish(std::uint32_t _Index) {
    Slot& s = m_Slots[_Index];
    if (!s.active) return;
    TimedTask::Handle h = s.handle;
    s.handle = {};
    s.active = false;
    s.stopRequested = false;
    // Handles to the ended task stop matching: one with generation 1 meets a slot at 2. Zero is
    // skipped on wrap-around because default handles carry it.
    if (++s.generation == 0) s.generation = 1;
    if (s.owner) --s.owner->m_TaskCount;
    s.owner = nullptr;
    --m_Running;
    m_Free.push_back(_Index);
    // Last: the frame's locals may run destructors that start or stop other tasks.
    if (h) h.destroy();
}

void TaskScheduler::Stop(TaskHandle _Handle) {
    if (_Handle.index >= m_Slots.size()) return;
    Slot& s = m_Slots[_Handle.index];
    if (!s.active || s.generation != _Handle.generation) return;
    // A coroutine may only be destroyed while suspended, so a running one is marked and RunSlot
    // finishes it after the resume returns. A task busy starting a sub-task counts as running too.
    if (s.running)
        s.stopRequested = true;
    else
        Finish(_Handle.index);
}

void TaskScheduler::StopOwnedBy(const Component* _Owner) {
    // The size is read again each round, since destructors run by Finish may start tasks and grow
    // the table.
    for (std::uint32_t i = 0; i < m_Slots.size(); ++i) {
        Slot& s = m_Slots[i];
        if (!s.active || s.owner != _Owner) continue;
        if (s.running)
            s.stopRequested = true;
        else
            Finish(i);
    }
}

bool TaskScheduler::IsRunning(TaskHandle _Handle) const {
    if (_Handle.index >= m_Slots.size()) return false;
    const Slot& s = m_Slots[_Handle.index];
    return s.active && !s.stopRequested && s.generation == _Handle.generation;
}

bool TaskScheduler::Ready(std::uint32_t _Index) {
    const TimedTask::promise_type& p = m_Slots[_Index].handle.promise();
    switch (p.wait) {
    case TaskWait::NONE:
    case TaskWait::NEXT_FRAME:
        return true;
    case TaskWait::GAME_TIME:
        return Time::timeAsDouble() >= p.until;
    case TaskWait::REAL_TIME:
        return Time::unscaledTimeAsDouble() >= p.until;
    case TaskWait::UNTIL:
        // The predicate runs here, outside the coroutine, so its exceptions (a dead Ref read)
        // would otherwise escape the frame loop: they end the task as its own would.
        try {
            return p.predicate(p.predicateContext);
        } catch (...) {
            ReportTaskFailure(m_Slots[_Index].owner, std::current_exception());
            Finish(_Index);
            return false;
        }
    case TaskWait::TASK:
        // A task that ended, or was asked to stop, no longer counts as running and frees its
        // waiter.
        return !IsRunning(p.waitingFor);
    }
    return true;
}

void TaskScheduler::ResumeAll() {
    const int frame = Time::frameCount();
    // Slots added during the pass lie beyond n; tasks put into reused slots are caught by the
    // startFrame test. Slot order also matters to waiters: slot 0 waiting for slot 3 is checked
    // before 3 ends, so it resumes a frame later.
    const std::size_t n = m_Slots.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        const Slot& s = m_Slots[i];
        if (!s.active || s.running || s.stopRequested || s.startFrame == frame) continue;
        if (!Ready(i)) continue;
        RunSlot(i);
    }
}

void TaskScheduler::StopAll() {
    for (std::uint32_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].active && !m_Slots[i].running) Finish(i);
}
