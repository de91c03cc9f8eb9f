#pragma once
// LeagueData: a league asset (assets/Leagues): its leaderboard size and score, the rewards of a
// match played in it and the chest of a win. Leagues are ranked by m_Order.
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/platform/Texts.h"
#include "engine/render/Sprite.h"

class LeagueData final {
public:
    std::string m_LeagueKey;
    int m_Order = 0;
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

    // A league's name lives in the language tables under a key made of its own: "league.Gold.name".
    std::string NameKey() const { return "league." + m_LeagueKey + ".name"; }
    std::string DisplayName() const { return Texts::Get(NameKey()); }
};
