/*
 * Drives the target's scale from a curve in one of two modes, picked by m_ExeOnUpdate. Play either
 * sets the flag that Update checks or starts the Pulse task, and both modes feed ApplyScale. Stop
 * ends the current mode's pulse, then resets the scale.
 */
#include "game/fx/PulseAnimUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

void PulseAnimUI::OnEnable() {
    if (m_Tuning.m_PlayOnEnable) Play();
}

void PulseAnimUI::Play() {
    if (m_Tuning.m_ExeOnUpdate) {
        m_IsPlaying = true;
        m_Time = 0.f;
        return;
    }
    // Without this a second Play would leave two tasks writing the same scale.
    StopAllTasks();
    StartTask(Pulse());
}

void PulseAnimUI::Stop() {
    if (m_Tuning.m_ExeOnUpdate)
        m_IsPlaying = false;
    else
        StopAllTasks();
    ResetScale();
}

void PulseAnimUI::ApplyScale(float _CurveTime) {
    const float c = std::clamp(m_Tuning.m_Curve.Evaluate(_CurveTime), 0.f, 1.f);
    // With a factor of 1.1, a curve value of 0.5 gives scale 1.05.
    const float s = 1.f + (m_Tuning.m_ScaleFactor - 1.f) * c;
    if (Transform* target = m_TargetTr.Get()) target->SetLocalScale({s, s, s});
}

void PulseAnimUI::ResetScale() {
    if (Transform* target = m_TargetTr.Get()) target->SetLocalScale({1.f, 1.f, 1.f});
}

TimedTask PulseAnimUI::Pulse() {
    float t = 0.f;
    while (true) {
        t += Time::unscaledDeltaTime() / m_Tuning.m_Duration;
        ApplyScale(t);
        co_await NextFrame();
        if (t >= 1.f) {
            if (!m_Tuning.m_Loop) break;
            t = 0.f;
        }
    }
    ResetScale();
}

void PulseAnimUI::Update() {
    if (!m_Tuning.m_ExeOnUpdate || !m_IsPlaying) return;
    const float duration = m_Tuning.m_Duration;
    // At clock 2.0 with duration 0.8 the remainder is 0.4, half way through the pulse.
    const float phase = std::fmod(Time::realtimeSinceStartup(), duration);
    ApplyScale(phase / duration);
    if (!m_Tuning.m_Loop) {
        m_Time += Time::unscaledDeltaTime();
        // The last scale stays.
        if (m_Time >= duration) m_IsPlaying = false;
    }
}
