#pragma once
// SettingsPopup: the settings over a dimmed screen: the music and effects volumes and the
// vibration switch. Each shows the stored setting from the start, but only a change made once the
// popup has been shown is kept. A volume is heard as its slider moves and saved when it lets go.
#include "engine/core/Object.h"
#include "game/core/View.h"

class Slider;
class Text;
class Toggle;

class SettingsPopup final : public View<SettingsPopup> {
public:
    Ref<Toggle> m_VibrationToggle;
    Ref<Slider> m_MusicSlider;
    Ref<Slider> m_EffectsSlider;
    Ref<Text> m_MusicValueText;
    Ref<Text> m_EffectsValueText;

    void OnVibrationStatusChanged(bool _Value);
    void OnMusicVolumeChanged(float _Value);
    void OnEffectsVolumeChanged(float _Value);
    void OnVolumeCommitted(float _Value);
    void OnCloseButton();
    bool IsInitialized() const { return m_Initialized; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool m_Initialized = false;
};
