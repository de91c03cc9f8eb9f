#pragma once
// The frame loop. Each frame: the clocks advance, the backend feeds input, the playing scene runs
// its frame (Start, Update, tasks, LateUpdate, deferred destruction), a pending scene load is
// applied, then the backend renders. Headless runs step a fixed time and never sleep.

#include <functional>

#include "engine/core/Event.h"

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds this frame's device input. False when the user closed the window.
    virtual bool PollEvents() = 0;
    // Draws the playing scene and presents it.
    virtual void Render() = 0;
    // Seconds since the backend's clock started; the frame loop turns it into frame deltas.
    virtual double Now() = 0;
    // Waits what is left of a frame at the target rate (a vsynced window may do nothing).
    virtual void Pace(double _FrameStart, int _TargetFrameRate) = 0;
};

class Application final {
public:
    // One frame of _UnscaledDelta seconds (tests and the headless loop).
    static void Step(float _UnscaledDelta);
    // Runs until Quit, until the backend reports a close, or for _MaxFrames frames when > 0.
    // Without a backend it steps the fixed headless step as fast as the machine allows.
    static int Run(Backend* _Backend, int _MaxFrames);
    static void Quit();
    static bool IsQuitting() { return s_Quitting; }
    static void SetFixedStep(float _Seconds) { s_FixedStep = _Seconds; }
    static float FixedStep() { return s_FixedStep; }
    // Calls OnApplicationQuit on the playing scene and runs the quit callback (prefs are saved).
    static void NotifyQuit();
    static void SetQuitCallback(void (*_Callback)()) { s_QuitCallback = _Callback; }
    // Work that runs every frame after input and before the scene (platform services' ticks).
    static void AddFrameHook(std::function<void()> _Hook);
    static void ClearFrameHooks();
    // Sees, and may change, each frame's delta before the frame runs: a recording notes it, a
    // replay gives back the recorded one. None (the default) keeps the loop's own.
    static void SetDeltaFilter(std::function<float(float)> _Filter);
    // Whether the player is with the game: its window shown (neither hidden nor minimised) and
    // holding the keyboard focus. The desktop backend reports changes as input events
    // (Input::InjectFocus), so a frame sees them with its other input and a replay replays them;
    // a headless run is focused unless one is injected.
    static bool IsFocused() { return s_Focused; }
    // Raised with the new state at the start of the frame in which the player leaves the game
    // or comes back to it: the sound goes quiet, a running match pauses.
    static inline StaticEvent<bool> onFocusChanged;
    // Engine side: Input applying a focus event. Raises onFocusChanged when the state changes.
    static void SetFocused(bool _Focused);

    // Hears how long each frame of Run took to make, in seconds of the steady clock (input, the
    // scene's frame, the render; not the wait for the next frame), even when the game's clock is
    // fixed. None (the default) measures nothing.
    static void SetWorkTimeListener(std::function<void(double)> _Listener);

    // The frame loop's own state back to the start: not quitting, the default fixed step, no
    // quit callback, no frame hooks, no delta filter, no work time listener, focused
    // (part of Engine::ResetForTests).
    static void Reset();

private:
    static inline bool s_Focused = true;
    static inline bool s_Quitting = false;
    static inline float s_FixedStep = 1.f / 60.f;
    static inline void (*s_QuitCallback)() = nullptr;
};
