#include "game/content/LoopSettings.h"

#include <algorithm>

#include "engine/platform/AssetReader.h"
#include "game/cards/LeagueData.h"
#include "game/content/GameAssets.h"
#include "game/core/AssetLimits.h"

namespace {
// Every animation of these screens is waited on in real time; a minute is far past any.
constexpr float c_MaxSeconds = 60.f;
// Canvas units of the 1080 x 1920 reference, from its centre and beyond it by as much.
constexpr float c_ScreenExtent = 1920.f;
// A reward card's places are built one by one; no chest gives this many cards.
constexpr int c_MaxCardSlots = 12;
// The chest at more than this many times its size no longer fits the screen.
constexpr float c_MaxChestScale = 5.f;

float Seconds(const AssetReader& _R, const char* _Field, float _Default) {
    return AssetLimits::PositiveUpTo(_R, _Field, c_MaxSeconds, _Default);
}

// Both coordinates within the screen's extent.
Vec2 Place(const AssetReader& _R, const char* _Field, Vec2 _Default) {
    const Vec2 v = _R.Vector2(_Field, _Default);
    if (std::abs(v.x) <= c_ScreenExtent && std::abs(v.y) <= c_ScreenExtent) return v;
    _R.Fail(_Field, "both values must be within -" + AssetLimits::Text(c_ScreenExtent) + " .. " +
                        AssetLimits::Text(c_ScreenExtent));
    return _Default;
}

void Read(const AssetReader& _R, ViewTuning& _T) {
    _T.m_FadeInDuration = Seconds(_R, "m_FadeInDuration", _T.m_FadeInDuration);
    _T.m_FadeOutDuration = Seconds(_R, "m_FadeOutDuration", _T.m_FadeOutDuration);
}

void Read(const AssetReader& _R, LoadingSlideTuning& _T) {
    _T.m_XPosRange = Place(_R, "m_XPosRange", _T.m_XPosRange);
    _T.m_XPosDuration = Seconds(_R, "m_XPosDuration", _T.m_XPosDuration);
    _T.m_XPosCurve = _R.FloatCurve("m_XPosCurve", _T.m_XPosCurve);
}

void Read(const AssetReader& _R, LoadingViewTuning& _T) {
    _T.m_StartDelay = AssetLimits::FloatWithin(_R, "m_StartDelay", 0.f, c_MaxSeconds, _T.m_StartDelay);
    _T.m_PlayerDelayRange =
        AssetLimits::RangeWithin(_R, "m_PlayerDelayRange", 0.f, c_MaxSeconds, _T.m_PlayerDelayRange);
    _T.m_EnemyDelayRange =
        AssetLimits::RangeWithin(_R, "m_EnemyDelayRange", 0.f, c_MaxSeconds, _T.m_EnemyDelayRange);
    Read(_R.Object("m_PlayerContainer"), _T.m_PlayerSlide);
    Read(_R.Object("m_EnemyContainer"), _T.m_EnemySlide);
}

void Read(const AssetReader& _R, EndViewTuning& _T) {
    _T.m_RankScrollingDuration = Seconds(_R, "m_RankScrollingDuration", _T.m_RankScrollingDuration);
    _T.m_RankScrollingCurve = _R.FloatCurve("m_RankScrollingCurve", _T.m_RankScrollingCurve);
}

void Read(const AssetReader& _R, BonusFeedbacksTuning& _T) {
    _T.m_BonusDuration = Seconds(_R, "m_BonusDuration", _T.m_BonusDuration);
    _T.m_BonusMoveCurve = _R.FloatCurve("m_BonusMoveCurve", _T.m_BonusMoveCurve);
    _T.m_BonusScaleFactor =
        AssetLimits::PositiveUpTo(_R, "m_BonusScaleFactor", c_MaxChestScale, _T.m_BonusScaleFactor);
    _T.m_BonusScaleCurve = _R.FloatCurve("m_BonusScaleCurve", _T.m_BonusScaleCurve);
}

void Read(const AssetReader& _R, ChestOpeningTuning& _T) {
    _T.m_DarkFilterAlphaRange =
        AssetLimits::RangeWithin(_R, "m_DarkFilterAlphaRange", 0.f, 1.f, _T.m_DarkFilterAlphaRange);
    _T.m_DarkFilterAlphaDuration = Seconds(_R, "m_DarkFilterAlphaDuration", _T.m_DarkFilterAlphaDuration);
    _T.m_ChestFromPos = Place(_R, "m_ChestFromPos", _T.m_ChestFromPos);
    _T.m_ChestToPos = Place(_R, "m_ChestToPos", _T.m_ChestToPos);
    _T.m_ChestPosDuration = Seconds(_R, "m_ChestPosDuration", _T.m_ChestPosDuration);
    _T.m_ChestPosScaleFactor =
        AssetLimits::PositiveUpTo(_R, "m_ChestPosScaleFactor", c_MaxChestScale, _T.m_ChestPosScaleFactor);
    _T.m_ChestPosCurve = _R.FloatCurve("m_ChestPosCurve", _T.m_ChestPosCurve);
    _T.m_ChestTopYRange = Place(_R, "m_ChestTopYRange", _T.m_ChestTopYRange);
    _T.m_ChestTopYDuration = Seconds(_R, "m_ChestTopYDuration", _T.m_ChestTopYDuration);
    _T.m_ChestTopCurve = _R.FloatCurve("m_ChestTopCurve", _T.m_ChestTopCurve);
    // Each rewarded card has a place of its own only when there are as many as a chest rewards.
    const int slots = AssetLimits::IntWithin(_R, "m_CardSlotCount", 1, c_MaxCardSlots, _T.m_CardSlotCount);
    int largest = 0;
    for (const LeagueData* league : GameAssets::Leagues())
        largest = std::max(largest, league->m_CardCount);
    if (slots < largest)
        _R.Fail("m_CardSlotCount", "a league's chest rewards " + std::to_string(largest) +
                                       " cards; the extra ones would share the last place");
    else
        _T.m_CardSlotCount = slots;
    _T.m_CardXOffset = AssetLimits::FloatWithin(_R, "m_CardXOffset", 0.f, c_ScreenExtent, _T.m_CardXOffset);
    _T.m_CardDelay = AssetLimits::FloatWithin(_R, "m_CardDelay", 0.f, c_MaxSeconds, _T.m_CardDelay);
    _T.m_CardRewardScaleDuration = Seconds(_R, "m_CardRewardScaleDuration", _T.m_CardRewardScaleDuration);
    _T.m_CardRewardScaleCurve = _R.FloatCurve("m_CardRewardScaleCurve", _T.m_CardRewardScaleCurve);
    _T.m_CardRewardStartDelay =
        AssetLimits::FloatWithin(_R, "m_CardRewardStartDelay", 0.f, c_MaxSeconds, _T.m_CardRewardStartDelay);
    _T.m_CardRewardDuration = Seconds(_R, "m_CardRewardDuration", _T.m_CardRewardDuration);
    _T.m_CardRewardCurve = _R.FloatCurve("m_CardRewardCurve", _T.m_CardRewardCurve);
}
} // namespace

void LoopSettings::Read(const AssetReader& _Reader, LoopSettings& _Settings) {
    ::Read(_Reader.Object("m_LoadingViewFades"), _Settings.m_LoadingViewFades);
    ::Read(_Reader.Object("LoadingView"), _Settings.m_LoadingView);
    ::Read(_Reader.Object("m_EndViewFades"), _Settings.m_EndViewFades);
    ::Read(_Reader.Object("EndView"), _Settings.m_EndView);
    ::Read(_Reader.Object("m_BonusFeedbacksViewFades"), _Settings.m_BonusFeedbacksViewFades);
    ::Read(_Reader.Object("BonusFeedbacksView"), _Settings.m_BonusFeedbacks);
    ::Read(_Reader.Object("m_ChestOpeningViewFades"), _Settings.m_ChestOpeningViewFades);
    ::Read(_Reader.Object("ChestOpeningView"), _Settings.m_ChestOpening);
}
