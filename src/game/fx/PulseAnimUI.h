#pragma once
// PulseAnimUI: a scale pulse on a UI element (a badge that throbs, a button that calls for a
// press), on real time so it keeps going while the match is paused. Two ways to run it: a task
// that plays the pulse from its start, or a per-frame mode in which the pulse follows the
// global real-time clock, so that all elements with the same duration throb in step.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"

struct PulseAnimUITuning {
    // Play whenever the element becomes active.
    bool m_PlayOnEnable = true;
    // Pulse again and again.
    bool m_Loop = true;
    // The per-frame mode, in step with the global clock, instead of the task.
    bool m_ExeOnUpdate = false;
    // The scale when the curve is at 1.
    float m_ScaleFactor = 1.1f;
    // One pulse, in seconds of real time (above 0).
    float m_Duration = 0.8f;
    // The pulse's shape over 0..1; its value is kept within 0..1.
    Curve m_Curve = Curve::EaseInOut(0.f, 0.f, 0.5f, 1.f);
};

class PulseAnimUI final : public Component {
public:
    Ref<Transform> m_TargetTr;
    PulseAnimUITuning m_Tuning;

    // Starts the pulse from its beginning.
    void Play();
    // Ends the pulse and puts the element back at scale 1.
    void Stop();
    // Per-frame mode: running.
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    TimedTask Pulse();
    void ApplyScale(float _CurveTime);
    void ResetScale();

    bool m_IsPlaying = false;
    float m_Time = 0.f;
};
