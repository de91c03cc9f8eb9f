#include "game/content/LeagueSettings.h"

#include "game/content/ContentFields.h"

namespace {
// A row taller than the reference screen shows nothing of the list.
constexpr float c_MaxItemHeight = 1920.f;
// More ranks than any league holds.
constexpr int c_MaxFinalRankDiff = 100000;

// The curve places the player between last (0) and first (1): one that never gets near 1 would
// keep every player from promotion, and one that falls would lose ranks for points.
void CheckRankingCurve(const AssetReader& _R, LeagueManagerTuning& _T, const LeagueManagerTuning& _Before) {
    const Curve& curve = _T.m_RankingCurve;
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
        return;
    _T.m_RankingCurve = _Before.m_RankingCurve;
}

const AssetFields<LeagueManagerTuning>& ManagerFields() {
    using T = LeagueManagerTuning;
    static const AssetFields<T> s_Fields{
        Field("m_FailXPPercent", &T::m_FailXPPercent, NumberField::Within(0.f, 1.f)),
        Field("m_RankingCurve", &T::m_RankingCurve, CurveField()),
        Rule<T>("`m_RankingCurve` never falls between 0 and 1, and reaches 1 at 1", CheckRankingCurve),
    };
    return s_Fields;
}

const AssetFields<LeagueRankScrollingTuning>& LeaderboardFields() {
    using T = LeagueRankScrollingTuning;
    static const AssetFields<T> s_Fields{
        Field("m_ItemHeight", &T::m_ItemHeight, NumberField::Positive(c_MaxItemHeight)),
        Field("m_FinalRankDiff", &T::m_FinalRankDiff, IntField::Within(0, c_MaxFinalRankDiff)),
        Field("m_PseudosPool", &T::m_PseudosPool, PoolField()),
    };
    return s_Fields;
}
} // namespace

const AssetFields<LeagueSettings>& LeagueSettings::Fields() {
    using T = LeagueSettings;
    static const AssetFields<T> s_Fields{
        Section("LeagueManager", &T::m_Manager, ManagerFields()),
        Section("Leaderboard", &T::m_Leaderboard, LeaderboardFields()),
    };
    return s_Fields;
}
