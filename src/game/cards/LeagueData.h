#pragma once
// LeagueData: a league asset (assets/Leagues): its leaderboard size and score, the rewards of a
// match played in it and the chest of a win. Leagues are ranked by m_Order.
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

class LeagueData final {
public:
    std::string m_LeagueKey;
    int m_Order = 0;
    std::string m_LeagueDisplayName;
    Sprite m_LeagueIcon;
    Color m_LeagueColor = Color::white();
    Color m_LeagueRankingColor = Color::white();
    int m_PlayerCount = 1;
    int m_MaxScore = 1;
    int m_WinXPPointAmount = 0;
    int m_WinLeaguePoint = 0;
    int m_FailLeaguePoint = 0;
    int m_ShardCount = 0;
    int m_MinShardCountByCard = 0;
    int m_CardCount = 0;
};
