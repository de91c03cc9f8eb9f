#pragma once
// VibrationManager: the one way to the device's haptics. Game code asks for a light, medium or
// heavy impact; the manager drops requests while vibration is off, plays at most one impact per
// frame (heavy before medium before light) and keeps each strength from repeating faster than
// its own minimum interval of game time.
#include "game/core/SingletonMB.h"

// The shortest game time between two impacts of each strength (Settings/Vibration.json).
struct VibrationTuning {
    float m_MinLightFrequency = 0.1f;
    float m_MinMediumFrequency = 0.2f;
    float m_MinHardFrequency = 0.5f;
};

class VibrationManager final : public SingletonMB<VibrationManager> {
public:
    VibrationTuning m_Tuning;

    bool IsVibrationEnabled() const;
    // Persists the switch. Switching off drops every pending request; requests made while it
    // was off stay dropped.
    void EnableVibrations(bool _Enable);
    // A request made while vibration is off also clears a pending one of that strength.
    void PlayLightHaptic() { m_PlayLightHaptic = m_CanPlayHaptic; }
    void PlayMediumHaptic() { m_PlayMediumHaptic = m_CanPlayHaptic; }
    void PlayHardHaptic() { m_PlayHardHaptic = m_CanPlayHaptic; }

    bool IsLightPending() const { return m_PlayLightHaptic; }
    bool IsMediumPending() const { return m_PlayMediumHaptic; }
    bool IsHardPending() const { return m_PlayHardHaptic; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool m_PlayLightHaptic = false;
    float m_LightHapticTime = 0.f;
    bool m_PlayMediumHaptic = false;
    float m_MediumHapticTime = 0.f;
    bool m_PlayHardHaptic = false;
    float m_HardHapticTime = 0.f;
    bool m_CanPlayHaptic = false;
};
