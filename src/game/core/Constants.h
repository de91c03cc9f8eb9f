/*
 * Holds compile-time numbers and string keys only, without state or instances, so a changed rule
 * reaches its users at the next build.
 */
#pragma once
// Constants: the game's fixed rules (deck and board sizes, energy, match clock) and the keys that
// stats, features and currencies are stored under.
#include <string>

class Constants final {
public:
    Constants() = delete;

    static constexpr int c_DeckCardCount = 6;
    static constexpr int c_BoardCardCount = 4;
    static constexpr int c_EnergyStartAmount = 5;
    static constexpr float c_EnergyStartFrequency = 1.5f;
    static constexpr int c_EnergyMaxAmount = 10;
    // Levels the opponent may stand below or above the player: GameManager maps a balancing level
    // of 0 to -2, 0.5 to 0 and 1 to +2.
    static constexpr int c_AILevelMaxDiff = 2;
    static constexpr int c_AICardLevelMaxDiff = 2;
    static constexpr float c_AICardLevelMinPercent = 0.5f;
    static constexpr float c_MainTimeDuration = 120.f;
    // Shares one clock with the main time: it starts at 180 seconds, and extra time begins once
    // less than 60 remain.
    static constexpr float c_ExtraTimeDuration = 60.f;

    static inline const std::string c_StatTotalLife = "TotalLife";
    static inline const std::string c_StatLife = "Life";
    static inline const std::string c_StatLifeDepletion = "LifeDepletion";
    static inline const std::string c_StatLifeRegen = "LifeRegen";
    static inline const std::string c_StatDamage = "Damage";
    static inline const std::string c_FeatureFirerateBoostAround = "FirerateBoostAround";
    static inline const std::string c_FeatureHealAround = "HealAround";
    static inline const std::string c_XPSaveKey = "XP";
    static inline const std::string c_LeaguePointSaveKey = "LeaguePoint";
};
