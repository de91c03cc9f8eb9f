/*
 * Starts a timed task that sleeps for the delay drawn by Init, then reports the end.
 */
#include "game/ai/AIBehaviour_Wait.h"

void AIBehaviour_Wait::Play(Callback _EndCallback) {
    StartTask(WaitTask(std::move(_EndCallback)));
}

// The callback is taken by value so that it lives in the coroutine across the wait.
TimedTask AIBehaviour_Wait::WaitTask(Callback _EndCallback) {
    co_await WaitForSeconds(m_Delay);
    _EndCallback();
}
