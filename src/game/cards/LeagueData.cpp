#include "game/cards/LeagueData.h"

#include "engine/platform/AssetReader.h"

namespace {
Color ReadColor(const AssetReader& _Reader, const char* _Field) {
    const std::string text = _Reader.String(_Field);
    if (!_Reader.Has(_Field) || !_Reader.Json()[_Field].is_string()) return Color::white();
    const std::optional<Color> color = Color::ParseHex(text);
    if (!color) {
        _Reader.Fail(_Field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
        return Color::white();
    }
    return *color;
}

int ReadAtLeast(const AssetReader& _Reader, const char* _Field, int _Min) {
    const int value = _Reader.Int(_Field);
    if (_Reader.Has(_Field) && _Reader.Json()[_Field].is_number_integer() && value < _Min)
        _Reader.Fail(_Field, "must be at least " + std::to_string(_Min));
    return value;
}
} // namespace

LeagueData LeagueData::FromAsset(const AssetReader& _Reader) {
    LeagueData l;
    l.m_LeagueKey = _Reader.String("m_LeagueKey");
    l.m_Order = _Reader.Int("m_Order");
    l.m_LeagueDisplayName = _Reader.String("m_LeagueDisplayName");
    l.m_LeagueIcon = Sprite(_Reader.String("m_LeagueIcon"));
    l.m_LeagueColor = ReadColor(_Reader, "m_LeagueColor");
    l.m_LeagueRankingColor = ReadColor(_Reader, "m_LeagueRankingColor");
    // The leaderboard divides by the score and counts ranks from 1.
    l.m_PlayerCount = ReadAtLeast(_Reader, "m_PlayerCount", 1);
    l.m_MaxScore = ReadAtLeast(_Reader, "m_MaxScore", 1);
    l.m_WinXPPointAmount = ReadAtLeast(_Reader, "m_WinXPPointAmount", 0);
    l.m_WinLeaguePoint = ReadAtLeast(_Reader, "m_WinLeaguePoint", 0);
    l.m_FailLeaguePoint = ReadAtLeast(_Reader, "m_FailLeaguePoint", 0);
    l.m_ShardCount = ReadAtLeast(_Reader, "m_ShardCount", 0);
    l.m_MinShardCountByCard = ReadAtLeast(_Reader, "m_MinShardCountByCard", 0);
    l.m_CardCount = ReadAtLeast(_Reader, "m_CardCount", 0);
    return l;
}
