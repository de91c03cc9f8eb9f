#pragma once
// SettingsPopup: the settings over a dimmed screen: the vibration switch. The switch shows the
// stored setting from the start, but only a change made once the popup has been shown is kept.
#include "engine/core/Object.h"
#include "game/core/View.h"

class Toggle;

class SettingsPopup final : public View<SettingsPopup> {
public:
    Ref<Toggle> m_VibrationToggle;

    void OnVibrationStatusChanged(bool _Value);
    void OnCloseButton();
    bool IsInitialized() const { return m_Initialized; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool m_Initialized = false;
};
