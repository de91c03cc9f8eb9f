#pragma once
// LeagueSettings: Settings/League.json, the designer values of the leagues ("LeagueManager": the
// fail XP share and the ranking curve) and of the leaderboard ("Leaderboard": row height, the
// eased end of a long climb, the name pool).
#include "engine/platform/AssetFields.h"
#include "game/progression/LeagueManager.h"
#include "game/screens/LeagueRankScrolling.h"

struct LeagueSettings {
    LeagueManagerTuning m_Manager;
    LeagueRankScrollingTuning m_Leaderboard;

    static const AssetFields<LeagueSettings>& Fields();
};
