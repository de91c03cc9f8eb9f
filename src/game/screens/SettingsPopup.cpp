#include "game/screens/SettingsPopup.h"

#include <cmath>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SaveManager.h"
#include "game/fx/GameAudio.h"
#include "game/fx/VibrationManager.h"

namespace {
void ShowVolume(Slider* _Slider, Text* _Value, int _Volume) {
    if (_Slider) _Slider->SetValueWithoutNotify(static_cast<float>(_Volume));
    if (_Value) _Value->SetText(std::to_string(_Volume));
}
} // namespace

void SettingsPopup::Awake() {
    View<SettingsPopup>::Awake();
    // Set through the toggle's notification on purpose: the handler ignores it until the popup
    // was first shown, so the stored value is never written back.
    if (Toggle* toggle = m_VibrationToggle.Get()) toggle->SetIsOn(SaveManager::IsVibrationEnabled());
    ShowVolume(m_MusicSlider.Get(), m_MusicValueText.Get(), SaveManager::GetMusicVolume());
    ShowVolume(m_EffectsSlider.Get(), m_EffectsValueText.Get(), SaveManager::GetEffectsVolume());
}

void SettingsPopup::Start() {
    // A view's object is inactive until its first Show: its first frame is the first time shown.
    m_Initialized = true;
}

void SettingsPopup::OnVibrationStatusChanged(bool _Value) {
    if (!m_Initialized) return;
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->EnableVibrations(_Value);
}

void SettingsPopup::OnMusicVolumeChanged(float _Value) {
    if (!m_Initialized) return;
    const int volume = static_cast<int>(std::lround(_Value));
    GameAudio::SetMusicVolume(volume);
    ShowVolume(nullptr, m_MusicValueText.Get(), SaveManager::GetMusicVolume());
}

void SettingsPopup::OnEffectsVolumeChanged(float _Value) {
    if (!m_Initialized) return;
    const int volume = static_cast<int>(std::lround(_Value));
    GameAudio::SetEffectsVolume(volume);
    ShowVolume(nullptr, m_EffectsValueText.Get(), SaveManager::GetEffectsVolume());
}

void SettingsPopup::OnVolumeCommitted(float) {
    // The player's choice is on disk when the slider lets go, not at the next match's end.
    if (m_Initialized) SaveManager::ForceSave();
}

void SettingsPopup::OnCloseButton() {
    Hide();
}
