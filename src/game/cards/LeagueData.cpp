/*
 * Builds a league from its asset, reading values under keys spelled like the members. Counts,
 * scores and rewards go through a lower bound, 1 or 0, while m_Order is read without one.
 */
#include "game/cards/LeagueData.h"

#include "engine/platform/AssetReader.h"

LeagueData LeagueData::FromAsset(const AssetReader& _Reader) {
    LeagueData l;
    l.m_LeagueKey = _Reader.String("m_LeagueKey");
    l.m_Order = _Reader.Int("m_Order");
    l.m_LeagueDisplayName = _Reader.String("m_LeagueDisplayName");
    l.m_LeagueIcon = Sprite(_Reader.String("m_LeagueIcon"));
    l.m_LeagueColor = _Reader.Colour("m_LeagueColor", Color::white());
    l.m_LeagueRankingColor = _Reader.Colour("m_LeagueRankingColor", Color::white());
    // The leaderboard divides by the score and counts ranks from 1.
    l.m_PlayerCount = _Reader.IntAtLeast("m_PlayerCount", 1, l.m_PlayerCount);
    l.m_MaxScore = _Reader.IntAtLeast("m_MaxScore", 1, l.m_MaxScore);
    l.m_WinXPPointAmount = _Reader.IntAtLeast("m_WinXPPointAmount", 0, l.m_WinXPPointAmount);
    l.m_WinLeaguePoint = _Reader.IntAtLeast("m_WinLeaguePoint", 0, l.m_WinLeaguePoint);
    l.m_FailLeaguePoint = _Reader.IntAtLeast("m_FailLeaguePoint", 0, l.m_FailLeaguePoint);
    // The three chest numbers are bounded separately and not checked against each other: 3 cards
    // with a minimum of 10 each load fine beside a shard count of 20.
    l.m_ShardCount = _Reader.IntAtLeast("m_ShardCount", 0, l.m_ShardCount);
    l.m_MinShardCountByCard = _Reader.IntAtLeast("m_MinShardCountByCard", 0, l.m_MinShardCountByCard);
    l.m_CardCount = _Reader.IntAtLeast("m_CardCount", 0, l.m_CardCount);
    return l;
}
