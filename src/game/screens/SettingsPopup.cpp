#include "game/screens/SettingsPopup.h"

#include "engine/ui/Toggle.h"
#include "game/core/SaveManager.h"
#include "game/fx/VibrationManager.h"

void SettingsPopup::Awake() {
    View<SettingsPopup>::Awake();
    // Set through the toggle's notification on purpose: the handler ignores it until the popup
    // was first shown, so the stored value is never written back.
    if (Toggle* toggle = m_VibrationToggle.Get()) toggle->SetIsOn(SaveManager::IsVibrationEnabled());
}

void SettingsPopup::Start() {
    // A view's object is inactive until its first Show: its first frame is the first time shown.
    m_Initialized = true;
}

void SettingsPopup::OnVibrationStatusChanged(bool _Value) {
    if (!m_Initialized) return;
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->EnableVibrations(_Value);
}

void SettingsPopup::OnCloseButton() {
    Hide();
}
