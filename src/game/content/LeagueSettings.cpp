#include "game/content/LeagueSettings.h"

#include <cmath>

#include "engine/platform/AssetReader.h"
#include "game/content/GameAssets.h"
#include "game/core/AssetLimits.h"

namespace {
// A row taller than the reference screen shows nothing of the list.
constexpr float c_MaxItemHeight = 1920.f;
// More ranks than any league holds.
constexpr int c_MaxFinalRankDiff = 100000;

void ReadManager(const AssetReader& _R, LeagueManagerTuning& _T) {
    _T.m_FailXPPercent = AssetLimits::FloatWithin(_R, "m_FailXPPercent", 0.f, 1.f, _T.m_FailXPPercent);
    const Curve curve = _R.FloatCurve("m_RankingCurve", _T.m_RankingCurve);
    // The curve places the player between last (0) and first (1): one that never gets near 1
    // would keep every player from promotion, and one that falls would lose ranks for points.
    bool falls = false;
    constexpr int c_Samples = 100;
    float previous = curve.Evaluate(0.f);
    for (int s = 1; s <= c_Samples && !falls; ++s) {
        const float value = curve.Evaluate(static_cast<float>(s) / c_Samples);
        falls = value < previous - 1e-4f;
        previous = value;
    }
    if (falls)
        _R.Fail("m_RankingCurve", "must not fall between 0 and 1: more points would give a worse rank");
    else if (curve.Evaluate(1.f) < 1.f - 1e-4f)
        _R.Fail("m_RankingCurve", "must reach 1 at 1: the league's maximum score is rank 1");
    else
        _T.m_RankingCurve = curve;
}

void ReadLeaderboard(const AssetReader& _R, LeagueRankScrollingTuning& _T) {
    _T.m_ItemHeight = AssetLimits::PositiveUpTo(_R, "m_ItemHeight", c_MaxItemHeight, _T.m_ItemHeight);
    _T.m_FinalRankDiff =
        AssetLimits::IntWithin(_R, "m_FinalRankDiff", 0, c_MaxFinalRankDiff, _T.m_FinalRankDiff);
    const std::string pool = _R.String("m_PseudosPool", _T.m_PseudosPool);
    if (_R.Has("m_PseudosPool") && !GameAssets::FindPseudoPool(pool) && !GameAssets::HasPseudoPoolFile(pool))
        _R.Fail("m_PseudosPool", "no pool \"" + pool + "\" in " + GameAssets::c_PseudosFolder);
    else
        _T.m_PseudosPool = pool;
}
} // namespace

void LeagueSettings::Read(const AssetReader& _Reader, LeagueSettings& _Settings) {
    ReadManager(_Reader.Object("LeagueManager"), _Settings.m_Manager);
    ReadLeaderboard(_Reader.Object("Leaderboard"), _Settings.m_Leaderboard);
}
