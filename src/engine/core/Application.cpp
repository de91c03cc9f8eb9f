/*
 * Turns elapsed time into game frames. Run works out a delta, lets the optional filter replace it
 * and hands it to Step, which advances the clocks, input, hooks and scene in that fixed order
 * before Run renders and waits. Quit only sets a flag that the loop tests between frames, so the
 * frame in progress still finishes and renders. The flag stays set until Reset.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace {
std::vector<std::function<void()>>& FrameHooks() {
    static std::vector<std::function<void()>> s_Hooks;
    return s_Hooks;
}
std::function<float(float)>& DeltaFilter() {
    static std::function<float(float)> s_Filter;
    return s_Filter;
}
std::function<void(double)>& WorkTimeListener() {
    static std::function<void(double)> s_Listener;
    return s_Listener;
}
} // namespace

void Application::SetWorkTimeListener(std::function<void(double)> _Listener) {
    WorkTimeListener() = std::move(_Listener);
}

void Application::SetDeltaFilter(std::function<float(float)> _Filter) {
    DeltaFilter() = std::move(_Filter);
}

void Application::AddFrameHook(std::function<void()> _Hook) {
    FrameHooks().push_back(std::move(_Hook));
}
void Application::ClearFrameHooks() {
    FrameHooks().clear();
}

void Application::Step(float _UnscaledDelta) {
    Time::Advance(_UnscaledDelta);
    Input::NewFrame();
    // A hook must not add or clear hooks: that would change the vector under this loop.
    for (auto& hook : FrameHooks())
        hook();
    if (Scene* scene = SceneManager::GetActiveScene()) scene->Frame();
    // Applied once the scene's Frame has returned, so a scene is not replaced while its own frame
    // is still running.
    SceneManager::ApplyPendingLoad();
}

int Application::Run(Backend* _Backend, int _MaxFrames) {
    double last = _Backend ? _Backend->Now() : 0.0;
    for (int frame = 0; (_MaxFrames <= 0 || frame < _MaxFrames) && !s_Quitting; ++frame) {
        // A measure of the machine, not of game time: the steady clock, not the backend's (which
        // screenshots fix).
        const auto workStart = std::chrono::steady_clock::now();
        float dt = s_FixedStep;
        double frameStart = 0.0;
        if (_Backend) {
            // A closed window skips the rest of this frame, but NotifyQuit below still runs.
            if (!_Backend->PollEvents()) break;
            frameStart = _Backend->Now();
            // A stall (a dragged window, a debugger) must not turn into one giant game step.
            dt = static_cast<float>(std::min(frameStart - last, 0.1));
            // Keeps the real time, not the capped one, so the excess is dropped: after a 3 s stall
            // this frame steps 0.1 s and the next counts from here.
            last = frameStart;
        }
        if (DeltaFilter()) dt = DeltaFilter()(dt);
        Step(dt);
        if (_Backend) _Backend->Render();
        if (WorkTimeListener())
            WorkTimeListener()(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - workStart).count());
        if (_Backend) _Backend->Pace(frameStart, Time::targetFrameRate());
    }
    NotifyQuit();
    return 0;
}

void Application::Quit() {
    s_Quitting = true;
}

void Application::NotifyQuit() {
    if (Scene* scene = SceneManager::GetActiveScene()) scene->NotifyApplicationQuit();
    if (s_QuitCallback) s_QuitCallback();
}

void Application::SetFocused(bool _Focused) {
    if (_Focused == s_Focused) return;
    // Set before the raise, so a handler that asks IsFocused gets the new state.
    s_Focused = _Focused;
    onFocusChanged.Raise(_Focused);
}

void Application::Reset() {
    s_Focused = true;
    s_Quitting = false;
    s_FixedStep = 1.f / 60.f;
    s_QuitCallback = nullptr;
    ClearFrameHooks();
    DeltaFilter() = nullptr;
    WorkTimeListener() = nullptr;
}
