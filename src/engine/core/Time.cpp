/*
 * Advances both clocks by one step: 0.5 s at time scale 0.5 adds 0.25 s of game time.
 */
#include "engine/core/Time.h"

void Time::Advance(float _UnscaledDelta) {
    // Negative steps count as zero.
    if (_UnscaledDelta < 0.f) _UnscaledDelta = 0.f;
    s_UnscaledDeltaTime = _UnscaledDelta;
    s_UnscaledTime += _UnscaledDelta;
    s_DeltaTime = _UnscaledDelta * s_TimeScale;
    s_Time += s_DeltaTime;
    ++s_FrameCount;
}

void Time::Reset() {
    s_Time = s_UnscaledTime = 0.0;
    s_DeltaTime = s_UnscaledDeltaTime = 0.f;
    s_TimeScale = 1.f;
    s_FrameCount = 0;
    s_TargetFrameRate = 60;
}
