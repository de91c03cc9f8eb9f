#pragma once
// CardStat: one level-scaled number of a card (its damage, its life...), with how the card
// popup shows it and whether the placed unit receives it.
#include <string>

#include "engine/render/Sprite.h"

class CardStat final {
public:
    std::string m_Key;           // the stat key the placed object receives ("Damage")
    bool m_IsDisplayed = false;  // shown in the card popup
    bool m_SendToUnit = false;   // applied to the placed entity or spell as an override
    std::string m_NameKey;       // its name in the language tables ("stat.life")
    std::string m_DisplaySuffix; // appended to the shown value when not empty (" /s")
    Sprite m_Icon;               // icon in the card popup
    float m_BaseValue = 0.f;     // at level 0
    float m_LevelPercent = 1.f;  // multiplier applied once per level

    // m_BaseValue x m_LevelPercent ^ _Level, in single precision.
    float GetValue(int _Level) const;
    // Its name in the player's language.
    std::string DisplayName() const;

    // The most a stat may grow from one level to the next.
    static constexpr float c_MaxLevelPercent = 10.f;
};
