#include "game/fx/VibrationManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/core/SaveManager.h"

bool VibrationManager::IsVibrationEnabled() const {
    return SaveManager::IsVibrationEnabled();
}

void VibrationManager::EnableVibrations(bool _Enable) {
    // The player's choice is on disk when it is made, not at the next match's end.
    if (_Enable != IsVibrationEnabled()) {
        SaveManager::SetVibrationEnabled(_Enable);
        SaveManager::ForceSave();
    }
    m_CanPlayHaptic = _Enable;
    // Off means silent at once: an impact still waiting for its interval or its turn goes too.
    if (!_Enable) {
        m_PlayLightHaptic = false;
        m_PlayMediumHaptic = false;
        m_PlayHardHaptic = false;
    }
}

void VibrationManager::Start() {
    m_CanPlayHaptic = IsVibrationEnabled();
}

void VibrationManager::LateUpdate() {
    const float now = Time::time();
    if (m_PlayHardHaptic && now - m_HardHapticTime > m_Tuning.m_MinHardFrequency) {
        m_PlayHardHaptic = false;
        m_HardHapticTime = now;
        Platform::Haptic().Heavy();
        return;
    }
    if (m_PlayMediumHaptic && now - m_MediumHapticTime > m_Tuning.m_MinMediumFrequency) {
        m_PlayMediumHaptic = false;
        m_MediumHapticTime = now;
        Platform::Haptic().Medium();
        return;
    }
    if (m_PlayLightHaptic && now - m_LightHapticTime > m_Tuning.m_MinLightFrequency) {
        m_PlayLightHaptic = false;
        m_LightHapticTime = now;
        Platform::Haptic().Light();
    }
}
