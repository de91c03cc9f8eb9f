/*
 * Maps the keys of the loop settings to the members of LoopSettings and gives the limits each
 * value must meet. LoopSettings::Fields() is the way in: it nests one table per screen, and
 * LoadingFields() nests SlideFields() once for each side. Each table is a function-local static,
 * built on the first call and shared by later ones. The limits mostly judge a value by itself;
 * CheckCardSlots is the exception, as it compares a value with the leagues in GameAssets, so those
 * must be loaded before the settings are checked.
 */
#include "game/content/LoopSettings.h"

#include <algorithm>

#include "game/cards/LeagueData.h"
#include "game/content/ContentFields.h"
#include "game/content/GameAssets.h"

namespace {
// Every animation of these screens is waited on in real time; a minute is far past any.
constexpr float c_MaxSeconds = 60.f;
// Canvas units of the 1080 x 1920 reference, from its centre and beyond it by as much.
constexpr float c_ScreenExtent = 1920.f;
// A reward card's places are built one by one; no chest gives this many cards.
constexpr int c_MaxCardSlots = 12;
// The chest at more than this many times its size no longer fits the screen.
constexpr float c_MaxChestScale = 5.f;

// For durations, where zero is refused; a delay takes c_Wait instead, which accepts zero for no
// pause.
const NumberField c_Seconds = NumberField::Positive(c_MaxSeconds);
const NumberField c_Wait = NumberField::Within(0.f, c_MaxSeconds);
// Both coordinates within the screen's extent.
const PairField c_Place = PairField::Within(-c_ScreenExtent, c_ScreenExtent);

// m_XPosRange is a pair of x positions rather than a point: BuildUserPanel() starts the panel's
// content at its first value. c_Place bounds the two separately, so a slide may run in either
// direction.
const AssetFields<LoadingSlideTuning>& SlideFields() {
    using T = LoadingSlideTuning;
    static const AssetFields<T> s_Fields{
        Field("m_XPosRange", &T::m_XPosRange, c_Place),
        Field("m_XPosDuration", &T::m_XPosDuration, c_Seconds),
        Field("m_XPosCurve", &T::m_XPosCurve, CurveField()),
    };
    return s_Fields;
}

// The keys and the members differ here: "m_PlayerContainer" fills m_PlayerSlide and
// "m_EnemyContainer" fills m_EnemySlide. Both sides share one table, so a limit changed in
// SlideFields() applies to both.
const AssetFields<LoadingViewTuning>& LoadingFields() {
    using T = LoadingViewTuning;
    static const AssetFields<T> s_Fields{
        Field("m_StartDelay", &T::m_StartDelay, c_Wait),
        Field("m_PlayerDelayRange", &T::m_PlayerDelayRange, RangeField::Within(0.f, c_MaxSeconds)),
        Field("m_EnemyDelayRange", &T::m_EnemyDelayRange, RangeField::Within(0.f, c_MaxSeconds)),
        Section("m_PlayerContainer", &T::m_PlayerSlide, SlideFields()),
        Section("m_EnemyContainer", &T::m_EnemySlide, SlideFields()),
    };
    return s_Fields;
}

// Holds just the timing of the leaderboard's scroll; the row height and the name pool belong to
// LeagueSettings. The curve has no rule on its shape, unlike the ranking curve there.
const AssetFields<EndViewTuning>& EndFields() {
    using T = EndViewTuning;
    static const AssetFields<T> s_Fields{
        Field("m_RankScrollingDuration", &T::m_RankScrollingDuration, c_Seconds),
        Field("m_RankScrollingCurve", &T::m_RankScrollingCurve, CurveField()),
    };
    return s_Fields;
}

// The flight's scale shares c_MaxChestScale with the chest, so changing that limit moves both.
const AssetFields<BonusFeedbacksTuning>& BonusFields() {
    using T = BonusFeedbacksTuning;
    static const AssetFields<T> s_Fields{
        Field("m_BonusDuration", &T::m_BonusDuration, c_Seconds),
        Field("m_BonusMoveCurve", &T::m_BonusMoveCurve, CurveField()),
        Field("m_BonusScaleFactor", &T::m_BonusScaleFactor, NumberField::Positive(c_MaxChestScale)),
        Field("m_BonusScaleCurve", &T::m_BonusScaleCurve, CurveField()),
    };
    return s_Fields;
}

// Each rewarded card has a place of its own only when there are as many as a chest rewards.
void CheckCardSlots(const AssetReader& _R, ChestOpeningTuning& _T, const ChestOpeningTuning& _Before) {
    // Starting from zero, an empty league list lets any count through.
    int largest = 0;
    for (const LeagueData* league : GameAssets::Leagues())
        largest = std::max(largest, league->m_CardCount);
    // With chests of 3, 5 and 7 cards, largest is 7: a count of 7 or more passes, while 5 is
    // reported and put back.
    if (_T.m_CardSlotCount >= largest) return;
    _R.Fail("m_CardSlotCount", "a league's chest rewards " + std::to_string(largest) +
                                   " cards; the extra ones would share the last place");
    // Only the count goes back to its earlier value; the other chest values stay as they were
    // read. That earlier value is not compared with the leagues here.
    _T.m_CardSlotCount = _Before.m_CardSlotCount;
}

// The card count meets two limits: the fixed range of 1 to 12, then the rule that depends on the
// leagues. m_ChestTopYRange uses c_Place for two heights, and the lid is built at the first.
const AssetFields<ChestOpeningTuning>& ChestFields() {
    using T = ChestOpeningTuning;
    static const AssetFields<T> s_Fields{
        Field("m_DarkFilterAlphaRange", &T::m_DarkFilterAlphaRange, RangeField::Within(0.f, 1.f)),
        Field("m_DarkFilterAlphaDuration", &T::m_DarkFilterAlphaDuration, c_Seconds),
        Field("m_ChestFromPos", &T::m_ChestFromPos, c_Place),
        Field("m_ChestToPos", &T::m_ChestToPos, c_Place),
        Field("m_ChestPosDuration", &T::m_ChestPosDuration, c_Seconds),
        Field("m_ChestPosScaleFactor", &T::m_ChestPosScaleFactor, NumberField::Positive(c_MaxChestScale)),
        Field("m_ChestPosCurve", &T::m_ChestPosCurve, CurveField()),
        Field("m_ChestTopYRange", &T::m_ChestTopYRange, c_Place),
        Field("m_ChestTopAngle", &T::m_ChestTopAngle, NumberField::Within(-180.f, 180.f)),
        Field("m_ChestTopYDuration", &T::m_ChestTopYDuration, c_Seconds),
        Field("m_ChestTopCurve", &T::m_ChestTopCurve, CurveField()),
        Field("m_CardSlotCount", &T::m_CardSlotCount, IntField::Within(1, c_MaxCardSlots)),
        Rule<T>("`m_CardSlotCount` is at least the cards of the largest chest of the leagues",
                CheckCardSlots),
        Field("m_CardXOffset", &T::m_CardXOffset, NumberField::Within(0.f, c_ScreenExtent)),
        Field("m_CardDelay", &T::m_CardDelay, c_Wait),
        Field("m_CardRewardScaleDuration", &T::m_CardRewardScaleDuration, c_Seconds),
        Field("m_CardRewardScaleCurve", &T::m_CardRewardScaleCurve, CurveField()),
        Field("m_CardRewardStartDelay", &T::m_CardRewardStartDelay, c_Wait),
        Field("m_CardRewardDuration", &T::m_CardRewardDuration, c_Seconds),
        Field("m_CardRewardCurve", &T::m_CardRewardCurve, CurveField()),
    };
    return s_Fields;
}
} // namespace

// Each view's fades sit in a section beside the view's own, not inside it. The quoted names are
// the keys looked up in the settings, so renaming a member leaves the file valid, but renaming a
// key needs the same change there.
const AssetFields<LoopSettings>& LoopSettings::Fields() {
    using T = LoopSettings;
    static const AssetFields<T> s_Fields{
        Section("m_LoadingViewFades", &T::m_LoadingViewFades, ViewFields()),
        Section("LoadingView", &T::m_LoadingView, LoadingFields()),
        Section("m_EndViewFades", &T::m_EndViewFades, ViewFields()),
        Section("EndView", &T::m_EndView, EndFields()),
        Section("m_BonusFeedbacksViewFades", &T::m_BonusFeedbacksViewFades, ViewFields()),
        Section("BonusFeedbacksView", &T::m_BonusFeedbacks, BonusFields()),
        Section("m_ChestOpeningViewFades", &T::m_ChestOpeningViewFades, ViewFields()),
        Section("ChestOpeningView", &T::m_ChestOpening, ChestFields()),
    };
    return s_Fields;
}
