#pragma once
// The automation ids the screen builders give the controls a player taps (see
// Selectable::SetAutomationId), for the autoplay bot and tests to find them by in any language.
// Controls that do the same share an id: the bot taps "close" on whichever popup shows.
#include <string>

struct ControlIds final {
    static constexpr const char* c_Ok = "ok";             // a popup's OK
    static constexpr const char* c_TutorOk = "tutor-ok";  // the tutor's OK, which moves a lesson on
    static constexpr const char* c_Close = "close";       // closes a popup
    static constexpr const char* c_Collect = "collect";   // the chest's rewards
    static constexpr const char* c_Open = "open";         // opens the chest
    static constexpr const char* c_Continue = "continue"; // leaves the end screen
    static constexpr const char* c_Play = "play";         // starts a match
    static constexpr const char* c_Equip = "equip";       // the card popup's Equip
    static constexpr const char* c_Upgrade = "upgrade";   // the card popup's Upgrade
    static constexpr const char* c_UpgradeTab = "tab-upgrade";
    static constexpr const char* c_CombatTab = "tab-combat";
    static constexpr const char* c_PseudonymField = "pseudonym";
    static constexpr const char* c_Resume = "resume";            // gives a paused match back
    static constexpr const char* c_Pause = "pause";              // pauses the match being played
    static constexpr const char* c_Settings = "settings";        // opens the settings
    static constexpr const char* c_MusicVolume = "volume-music"; // the settings' sliders
    static constexpr const char* c_EffectsVolume = "volume-effects";
    static constexpr const char* c_VibrationSwitch = "switch-vibration"; // the settings' switches
    static constexpr const char* c_FullscreenSwitch = "switch-fullscreen";
    static constexpr const char* c_FocusPauseSwitch = "switch-focus-pause";
    // A language's button in the settings: "language-de".
    static std::string LanguageChoice(const std::string& _Code) { return "language-" + _Code; }
};
