#pragma once
// LeagueSettings: Settings/League.json, the designer values of the leagues ("LeagueManager": the
// fail XP share and the ranking curve) and of the leaderboard ("Leaderboard": row height, the
// eased end of a long climb, the name pool).
#include "game/progression/LeagueManager.h"
#include "game/screens/LeagueRankScrolling.h"

class AssetReader;

struct LeagueSettings {
    LeagueManagerTuning m_Manager;
    LeagueRankScrollingTuning m_Leaderboard;

    static void Read(const AssetReader& _Reader, LeagueSettings& _Settings);
};
