#include "game/screens/SettingsPopup.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Texts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/LanguageChoice.h"
#include "game/core/SaveManager.h"
#include "game/fx/GameAudio.h"
#include "game/fx/VibrationManager.h"

namespace {
void ShowVolume(Slider* _Slider, Text* _Value, int _Volume) {
    if (_Slider) _Slider->SetValueWithoutNotify(static_cast<float>(_Volume));
    if (_Value) _Value->SetText(std::to_string(_Volume));
}

void ShowRow(const Ref<GameObject>& _Row, bool _Shown) {
    if (GameObject* row = _Row.Get(); row && row->activeSelf() != _Shown) row->SetActive(_Shown);
}
} // namespace

void SettingsPopup::Awake() {
    View<SettingsPopup>::Awake();
    // Set through the toggle's notification on purpose: the handler ignores it until the screen
    // was first shown, so the stored value is never written back.
    if (Toggle* toggle = m_VibrationToggle.Get()) toggle->SetIsOn(SaveManager::IsVibrationEnabled());
    ShowVolume(m_MusicSlider.Get(), m_MusicValueText.Get(), SaveManager::GetMusicVolume());
    ShowVolume(m_EffectsSlider.Get(), m_EffectsValueText.Get(), SaveManager::GetEffectsVolume());
    RefreshDeviceRows();
    ShowLanguage();
}

void SettingsPopup::Start() {
    // A view's object is inactive until its first Show: its first frame is the first time shown.
    m_Initialized = true;
}

void SettingsPopup::Show() {
    RefreshDeviceRows();
    ShowLanguage();
    View<SettingsPopup>::Show();
}

void SettingsPopup::Update() {
    // A controller plugged in or out, F11 pressed: the screen follows while it shows.
    if (IsVisible()) RefreshDeviceRows();
}

void SettingsPopup::RefreshDeviceRows() {
    ShowRow(m_VibrationRow, Platform::Haptic().IsAvailable());
    GameWindow& window = Platform::Window();
    ShowRow(m_FullscreenRow, window.CanBeFullscreen());
    if (Toggle* toggle = m_FullscreenToggle.Get()) toggle->SetIsOnWithoutNotify(window.IsFullscreen());
    if (Toggle* toggle = m_FocusPauseToggle.Get()) toggle->SetIsOnWithoutNotify(window.PausesOnFocusLoss());
}

void SettingsPopup::ShowLanguage() {
    for (const LanguageChoiceButton& choice : m_LanguageChoices)
        if (Image* background = choice.background.Get())
            background->SetColor(choice.code == Texts::Language() ? m_LanguageOnColor : m_LanguageOffColor);
}

void SettingsPopup::OnLanguageChosen(const std::string& _Code) {
    if (!m_Initialized) return;
    LanguageChoice::Choose(_Code);
    ShowLanguage();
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

void SettingsPopup::OnFullscreenChanged(bool _Value) {
    if (!m_Initialized) return;
    GameWindow& window = Platform::Window();
    window.SetFullscreen(_Value);
    // A window that could not change says so by its switch.
    if (Toggle* toggle = m_FullscreenToggle.Get()) toggle->SetIsOnWithoutNotify(window.IsFullscreen());
}

void SettingsPopup::OnFocusPauseChanged(bool _Value) {
    if (m_Initialized) Platform::Window().SetPauseOnFocusLoss(_Value);
}

void SettingsPopup::OnCloseButton() {
    Hide();
}
