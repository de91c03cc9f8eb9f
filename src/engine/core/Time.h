#pragma once
// The engine clocks. Game time follows the time scale (0 pauses it); unscaled time always runs.
// The application advances them once per frame; headless runs advance a fixed step and never sleep.
// Game code reads these, never the system clock.

class Time final {
public:
    static float time() { return static_cast<float>(s_Time); }
    static float deltaTime() { return s_DeltaTime; }
    static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
    // The clocks are accumulated in double so that long runs do not drift; waits compare these.
    static double timeAsDouble() { return s_Time; }
    static double unscaledTimeAsDouble() { return s_UnscaledTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float _Scale) { s_TimeScale = _Scale < 0.f ? 0.f : _Scale; }
    // Real seconds since the application started (the unscaled clock, as the frame loop sees it).
    static float realtimeSinceStartup() { return static_cast<float>(s_UnscaledTime); }
    static int frameCount() { return s_FrameCount; }
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int _Rate) { s_TargetFrameRate = _Rate; }

    // Engine side: moves the clocks by one frame of _UnscaledDelta real seconds.
    static void Advance(float _UnscaledDelta);
    // Back to the start-up state (tests, a fresh application).
    static void Reset();

private:
    static inline double s_Time = 0.0;
    static inline float s_DeltaTime = 0.f;
    static inline double s_UnscaledTime = 0.0;
    static inline float s_UnscaledDeltaTime = 0.f;
    static inline float s_TimeScale = 1.f;
    static inline int s_FrameCount = 0;
    static inline int s_TargetFrameRate = 60;
};
