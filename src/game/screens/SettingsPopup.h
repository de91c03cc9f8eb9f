#pragma once
// SettingsPopup: the settings screen, over the whole preparation screen: the music and effects
// volumes, the vibration switch (only while something can vibrate: a game controller with
// motors may be plugged in or out while the screen shows), and the window's switches:
// fullscreen (only where there is a window to fill the display with) and the match's pause when
// the player leaves the window. Every change applies at once and is kept: the volumes and the
// vibration in the progress file, the window's switches in the window settings file (see
// GameWindow). Each control shows the stored setting from the start, but only a change made once
// the screen has been shown is kept. A volume is heard as its slider moves and saved when it lets
// go. The fullscreen switch follows the window however it changes (F11 too).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/View.h"

class GameObject;
class Image;
class Slider;
class Text;
class Toggle;

class SettingsPopup final : public View<SettingsPopup> {
public:
    Ref<Slider> m_MusicSlider;
    Ref<Slider> m_EffectsSlider;
    Ref<Text> m_MusicValueText;
    Ref<Text> m_EffectsValueText;
    Ref<Toggle> m_VibrationToggle;
    Ref<GameObject> m_VibrationRow;
    Ref<Toggle> m_FullscreenToggle;
    Ref<GameObject> m_FullscreenRow;
    Ref<Toggle> m_FocusPauseToggle;
    // One button per language, by code; the spoken one's is lit.
    struct LanguageChoiceButton {
        std::string code;
        Ref<Image> background;
    };
    std::vector<LanguageChoiceButton> m_LanguageChoices;
    Color m_LanguageOnColor = Color::white();
    Color m_LanguageOffColor = Color::grey();

    void OnVibrationStatusChanged(bool _Value);
    void OnMusicVolumeChanged(float _Value);
    void OnEffectsVolumeChanged(float _Value);
    void OnVolumeCommitted(float _Value);
    void OnFullscreenChanged(bool _Value);
    void OnFocusPauseChanged(bool _Value);
    void OnLanguageChosen(const std::string& _Code);
    void OnCloseButton();
    bool IsInitialized() const { return m_Initialized; }

    void Show() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The rows that come and go with the machine, and the window's switches as the window is.
    void RefreshDeviceRows();
    void ShowLanguage();

    bool m_Initialized = false;
};
