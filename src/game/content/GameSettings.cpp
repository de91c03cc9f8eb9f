/*
 * Describes the JSON fields of the settings files and reads each file once into a cached struct
 * that the rest of the game gets by const reference. A description (`AssetFields`) ties JSON names
 * to struct members and holds their limits; larger ones are put together from smaller ones with
 * sections, inlined groups and rules that compare several fields. A `FileOf` constant links a file
 * name, its description and its slot in the `Store`, and `Get` uses the three to fill that slot on
 * first access. `Validate` and `Files` walk the same list through `EachFile`. `Reload` swaps in an
 * empty `Store` but keeps the old one alive, since callers may still hold references into it.
 */
#include "game/content/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/AssetFields.h"
#include "engine/platform/AssetReader.h"
#include "game/content/ContentFields.h"
#include "game/content/GameAssets.h"
#include "game/core/GameFields.h"

namespace {
// The limits of the numbers below, beside GameFields::c_WorldExtent for places and sizes.
// More life than any match could take from a base.
constexpr float c_MaxLife = 1e6f;
// A base's pulse, shake and collapse are moments: a minute is already far past any of them.
constexpr float c_MaxEffectSeconds = 60.f;
// A hit pulse scales the base; ten times its size is no pulse any more.
constexpr float c_MaxPulseFactor = 10.f;
// Vibrations further apart than this are simply never felt as a stream.
constexpr float c_MaxHapticInterval = 10.f;
// A camera showing less than a slot's height shows nothing of the board.
constexpr float c_MinCameraSize = 1.f;
// A short local name, so that the bounds below and the board's own extent cannot drift apart.
constexpr float c_WorldExtent = GameFields::c_WorldExtent;
// Columns or rows of one grid: every slot is built, and searched by the AI.
constexpr int c_MaxGridSide = 32;
// A balancing level moves by a share of its whole way at each match.
constexpr float c_MaxBalancingStep = 1.f;
// An animation of a screen is waited on in real time; a minute is far past any.
constexpr float c_MaxScreenAnimSeconds = 60.f;
// Degrees a second: past a few turns a second a spin reads as a flicker.
constexpr float c_MaxSpinSpeed = 1440.f;
// Canvas units of the 1080 x 1920 reference screen.
constexpr float c_ScreenExtent = 1920.f;
// An icon grown more than this is no longer a tab's icon.
constexpr float c_MaxIconScale = 10.f;
// A pixels-per-unit multiplier divides the corner radius.
constexpr float c_MinPixelMult = 0.01f;
constexpr float c_MaxPixelMult = 100.f;

// The object itself, for a JSON object whose fields belong to several members.
constexpr auto c_Self = [](auto& _V) -> auto& {
    // Returning `auto&` hands back the very object passed in, const or not, so writes reach the
    // parent struct instead of a copy. With it the JSON object "Slot" can fill both `m_Slot` and
    // `m_SlotLook` of `GridSettings`.
    return _V;
};

// Like the other description functions here, this one builds its table in a local static: it is
// made at the first call, not at program start, and lives until the end of the run. `Get` and the
// lambdas made in `Files` rely on the returned reference staying valid.
const AssetFields<GameManagerTuning>& MatchFields() {
    using T = GameManagerTuning;
    static const AssetFields<T> s_Fields{
        Field("m_XSideLimit", &T::m_XSideLimit, NumberField::Positive(c_WorldExtent)),
        Field("m_PseudosPool", &T::m_PseudosPool, PoolField()),
        Field("m_MainObjectBaseLife", &T::m_MainObjectBaseLife, NumberField::Positive(c_MaxLife)),
        // A base weaker at each level would, some level on, start the match dead.
        Field("m_MainObjectLifeOffset", &T::m_MainObjectLifeOffset, NumberField::Within(0.f, c_MaxLife)),
        Field("m_PlayerMainObjectTemplate", &T::m_PlayerMainObjectTemplate, TemplateField("MainObject")),
        Field("m_PlayerMainObjectPos", &T::m_PlayerMainObjectPos, PointField::Within(c_WorldExtent)),
        Field("m_EnemyMainObjectTemplate", &T::m_EnemyMainObjectTemplate, TemplateField("MainObject")),
        Field("m_EnemyMainObjectPos", &T::m_EnemyMainObjectPos, PointField::Within(c_WorldExtent)),
        Field("m_PlacementLessonSaveKey", &T::m_PlacementLessonSaveKey, TextField::NotEmpty()),
    };
    return s_Fields;
}

// A grid's shape and place; its slot template is read after the slots' look (GridSettingsFields).
const AssetFields<GridPlacement>& GridPlacementFields() {
    using T = GridPlacement;
    // Used for all three grids, so a limit changed here changes for each of them. `Path` reaches
    // through `m_Grid` into the tuning, which lets the file write `m_Size` next to `m_Position`
    // without a nested object.
    static const AssetFields<T> s_Fields{
        Field("m_Size", Path(&T::m_Grid, &GridMatrixTuning::m_Size),
              CountsField::Within(1, c_MaxGridSide, "[columns, rows]")),
        Field("m_SlotSize", Path(&T::m_Grid, &GridMatrixTuning::m_SlotSize),
              SizeField::UpTo(2.f * c_WorldExtent)),
        Field("m_Position", &T::m_Position, PointField::Within(c_WorldExtent)),
    };
    return s_Fields;
}

// Checking a slot template builds it, and the template reads the sizes and the look: last.
const AssetFields<GridPlacement>& GridSlotTemplateFields() {
    using T = GridPlacement;
    // Kept apart from `GridPlacementFields` only so that it can be applied in a later pass over
    // the same JSON object.
    static const AssetFields<T> s_Fields{
        Field("m_SlotTemplate", Path(&T::m_Grid, &GridMatrixTuning::m_SlotTemplate),
              TemplateField("GridSlot")),
    };
    return s_Fields;
}

// Fills two members from one JSON object: the highlight colour goes to the slot's tuning, the rest
// to the look its template is built with. That is why it describes `GridSettings` as a whole and
// is used with `c_Self`.
const AssetFields<GridSettings>& GridSlotFields() {
    using T = GridSettings;
    static const AssetFields<T> s_Fields{
        Field("m_HighlightColor", Path(&T::m_Slot, &GridSlotTuning::m_HighlightColor), ColourField()),
        Field("m_Sprite", Path(&T::m_SlotLook, &GridSlotLook::m_Sprite), SpriteField()),
        Field("m_Color", Path(&T::m_SlotLook, &GridSlotLook::m_Color), ColourField()),
        Field("m_NeutralColor", Path(&T::m_SlotLook, &GridSlotLook::m_NeutralColor), ColourField()),
        Field("m_SelectorSprite", Path(&T::m_SlotLook, &GridSlotLook::m_SelectorSprite), SpriteField()),
        Field("m_SelectorColor", Path(&T::m_SlotLook, &GridSlotLook::m_SelectorColor), ColourField()),
        Field("m_Gap", Path(&T::m_SlotLook, &GridSlotLook::m_Gap), NumberField::AtLeast(0.f)),
    };
    return s_Fields;
}

const AssetFields<GridSettings>& GridSettingsFields() {
    using T = GridSettings;
    // The order of the entries matters. Sizes come first, because both rules compare them; the
    // slot look follows, because the gap rule needs it; the templates come last. "PlayerGrid",
    // "NeutralGrid" and "EnemyGrid" each appear twice for this reason: the two passes take
    // different fields of the same object.
    static const AssetFields<T> s_Fields{
        Section("PlayerGrid", &T::m_PlayerGrid, GridPlacementFields()),
        Section("NeutralGrid", &T::m_NeutralGrid, GridPlacementFields()),
        Section("EnemyGrid", &T::m_EnemyGrid, GridPlacementFields()),
        Rule<T>(
            "the enemy's grid has as many columns as the player's: lanes face each other column by column",
            [](const AssetReader& _R, T& _S, const T&) {
                // Only the columns are compared: 5 x 3 against 5 x 4 passes, 5 x 3 against 6 x 3
                // is reported. The neutral grid takes no part in this rule.
                if (_S.m_PlayerGrid.m_Grid.m_Size.x != _S.m_EnemyGrid.m_Grid.m_Size.x)
                    _R.Fail("EnemyGrid.m_Size", "the enemy's grid must have as many columns as the player's");
            }),
        Section<T>("Slot", c_Self, GridSlotFields()),
        // The gap is cut from each slot's art: as wide as the narrowest slot, it leaves no art at all.
        Rule<T>(
            "`Slot.m_Gap` is below the narrowest side of every grid's slots",
            [](const AssetReader& _R, T& _S, const T& _Before) {
                // Starts from the largest extent and shrinks to the smallest of the six sides.
                // With slots of 2 x 1.5, 2 x 1.2 and 2 x 1.5 and a larger world extent, it ends at
                // 1.2.
                float narrowest = c_WorldExtent;
                for (const GridPlacement* grid : {&_S.m_PlayerGrid, &_S.m_NeutralGrid, &_S.m_EnemyGrid})
                    narrowest = std::min({narrowest, grid->m_Grid.m_SlotSize.x, grid->m_Grid.m_SlotSize.y});
                // The comparison is strict: with a narrowest side of 1.2, a gap of 1.1 passes and
                // a gap of 1.2 is refused.
                if (_S.m_SlotLook.m_Gap < narrowest) return;
                _R.Fail("Slot.m_Gap",
                        "must be below the narrowest slot side (" + FieldBoundText(narrowest) + ")");
                // Only the gap goes back to its earlier value; the slot sizes it was measured
                // against stay as they were read. This happens before the templates are checked,
                // so they are not built with the refused gap.
                _S.m_SlotLook.m_Gap = _Before.m_SlotLook.m_Gap;
            }),
        Section("PlayerGrid", &T::m_PlayerGrid, GridSlotTemplateFields()),
        Section("NeutralGrid", &T::m_NeutralGrid, GridSlotTemplateFields()),
        Section("EnemyGrid", &T::m_EnemyGrid, GridSlotTemplateFields()),
    };
    return s_Fields;
}

const AssetFields<EnergyManagerTuning>& EnergyFields() {
    using T = EnergyManagerTuning;
    static const AssetFields<T> s_Fields{
        Field("m_EnergySprite", &T::m_EnergySprite, SpriteField()),
    };
    return s_Fields;
}

const AssetFields<AIManager::BalancingLevel>& BalancingLevelFields() {
    using T = AIManager::BalancingLevel;
    // One description for the three levels of `AIFields`, each in a section of its own. The range
    // has to be read before the rule below compares the default with it.
    static const AssetFields<T> s_Fields{
        Field("m_SaveKey", &T::m_SaveKey, TextField::NotEmpty()),
        // The levels are shares of the way from the weakest opponent to the strongest.
        Field("m_LevelRange", &T::m_LevelRange, RangeField::Within(0.f, 1.f)),
        Field("m_DefaultValue", &T::m_DefaultValue, NumberField::Within(0.f, 1.f)),
        // The default is the level until a match has moved it, and it is not kept within the range.
        Rule<T>("`m_DefaultValue` lies within `m_LevelRange`",
                [](const AssetReader& _R, T& _L, const T& _Before) {
                    // Both ends belong to the range: for 0.2 to 0.6, a default of 0.6 is accepted
                    // and 0.7 is reported.
                    if (_L.m_DefaultValue >= _L.m_LevelRange.x && _L.m_DefaultValue <= _L.m_LevelRange.y)
                        return;
                    _R.Fail("m_DefaultValue", "must be between " + FieldBoundText(_L.m_LevelRange.x) +
                                                  " and " + FieldBoundText(_L.m_LevelRange.y));
                    // The range wins over the default: it stays as read, and only the default is
                    // put back.
                    _L.m_DefaultValue = _Before.m_DefaultValue;
                }),
        Field("m_WinOffset", &T::m_WinOffset, NumberField::Within(-c_MaxBalancingStep, c_MaxBalancingStep)),
        Field("m_LoseOffset", &T::m_LoseOffset, NumberField::Within(-c_MaxBalancingStep, c_MaxBalancingStep)),
    };
    return s_Fields;
}

const AssetFields<AIManager::Tuning>& AIFields() {
    using T = AIManager::Tuning;
    // The life threshold is a share from 0 to 1, not a number of life points. The delays only have
    // a lower limit of 0, so a very long one is accepted.
    static const AssetFields<T> s_Fields{
        Section("m_EnemyLevel", &T::m_EnemyLevel, BalancingLevelFields()),
        Section("m_CardLevel", &T::m_CardLevel, BalancingLevelFields()),
        Section("m_BehaviourLevel", &T::m_BehaviourLevel, BalancingLevelFields()),
        Field("m_WinStreakGracePeriod", &T::m_WinStreakGracePeriod, IntField::AtLeast(0)),
        Field("m_BaseBehaviourDelay", &T::m_BaseBehaviourDelay, NumberField::AtLeast(0.f)),
        Field("m_LowLifeThreshold", &T::m_LowLifeThreshold, NumberField::Within(0.f, 1.f)),
        Field("m_MinDelayRange", &T::m_MinDelayRange, RangeField::AtLeast(0.f)),
        Field("m_MaxDelayRange", &T::m_MaxDelayRange, RangeField::AtLeast(0.f)),
    };
    return s_Fields;
}

// The fields of a base's tuning written once at the top of the file, for both bases.
const AssetFields<MainObjectTuning>& BaseSharedFields() {
    using T = MainObjectTuning;
    // `m_HitOffset` and `m_HapticOnHit` are members of the same struct but are left out on
    // purpose: they differ between the bases and are read by `BaseSideFields`. Listing them here
    // as well would give them two places in the file.
    static const AssetFields<T> s_Fields{
        Field("m_HitPulseDuration", &T::m_HitPulseDuration, NumberField::Positive(c_MaxEffectSeconds)),
        Field("m_HitPulseFactor", &T::m_HitPulseFactor, NumberField::Positive(c_MaxPulseFactor)),
        Field("m_HitPulseCurve", &T::m_HitPulseCurve, CurveField()),
        Field("m_ShakeXAmplitude", &T::m_ShakeXAmplitude, RangeField::Within(-c_WorldExtent, c_WorldExtent)),
        Field("m_ShakeYAmplitude", &T::m_ShakeYAmplitude, RangeField::Within(-c_WorldExtent, c_WorldExtent)),
        // How long each offset is held: a wait, never a negative one.
        Field("m_ShakeFrequency", &T::m_ShakeFrequency, RangeField::Within(0.f, c_MaxEffectSeconds)),
        Field("m_CollapseDelay", &T::m_CollapseDelay, NumberField::Positive(c_MaxEffectSeconds)),
        Field("m_CollapseDuration", &T::m_CollapseDuration, NumberField::Positive(c_MaxEffectSeconds)),
        // The depth the base sinks to; its mask is that much taller than the base.
        Field("m_CollapseOffset", &T::m_CollapseOffset, NumberField::Within(0.f, c_WorldExtent)),
        Field("m_CollapseCurve", &T::m_CollapseCurve, CurveField()),
    };
    return s_Fields;
}

// Each base's own: its hit line, its haptic, its life bar and its look.
const AssetFields<MainObjectSide>& BaseSideFields() {
    using T = MainObjectSide;
    // Besides the look, this writes into the same `m_Tuning` that the shared fields fill, but only
    // the two members those leave alone, so neither part overwrites the other. The hit offset may
    // be negative, as the enemy's default of -0.9 is.
    static const AssetFields<T> s_Fields{
        Field("m_Sprite", &T::m_Sprite, SpriteField()),
        // At most the whole board across.
        Field("m_SpriteSize", &T::m_SpriteSize, SizeField::UpTo(2.f * c_WorldExtent)),
        Field("m_ColliderSize", &T::m_ColliderSize, SizeField::UpTo(2.f * c_WorldExtent)),
        Field("m_HitOffset", Path(&T::m_Tuning, &MainObjectTuning::m_HitOffset),
              NumberField::Within(-c_WorldExtent, c_WorldExtent)),
        Field("m_HapticOnHit", Path(&T::m_Tuning, &MainObjectTuning::m_HapticOnHit), BoolField()),
        Field("m_LifeBarTemplate", Path(&T::m_Life, &LifeTuning::m_LifeBarTemplate),
              TemplateField("LifeBar")),
        Field("m_LifeBarOffset", Path(&T::m_Life, &LifeTuning::m_LifeBarOffset),
              PointField::Within(c_WorldExtent)),
    };
    return s_Fields;
}

const AssetFields<MainObjectSettings>& MainObjectFields() {
    using T = MainObjectSettings;
    // `Shared` sends one set of top-level fields to two targets: an `m_CollapseDelay` of 0.5
    // written once ends up in the tuning of the player's base and of the enemy's. The two sections
    // then add what each side has for itself.
    static const AssetFields<T> s_Fields{
        Shared<T>(BaseSharedFields(), Path(&T::m_Player, &MainObjectSide::m_Tuning),
                  Path(&T::m_Enemy, &MainObjectSide::m_Tuning)),
        Section("Player", &T::m_Player, BaseSideFields()),
        Section("Enemy", &T::m_Enemy, BaseSideFields()),
    };
    return s_Fields;
}

const AssetFields<VibrationTuning>& VibrationFields() {
    using T = VibrationTuning;
    // Despite their names these are bounded as intervals between vibrations, not as rates: a
    // larger value means fewer vibrations. 0 is accepted.
    static const AssetFields<T> s_Fields{
        Field("m_MinLightFrequency", &T::m_MinLightFrequency, NumberField::Within(0.f, c_MaxHapticInterval)),
        Field("m_MinMediumFrequency", &T::m_MinMediumFrequency,
              NumberField::Within(0.f, c_MaxHapticInterval)),
        Field("m_MinHardFrequency", &T::m_MinHardFrequency, NumberField::Within(0.f, c_MaxHapticInterval)),
    };
    return s_Fields;
}

// A music change or a duck longer than this is no longer heard as one.
constexpr float c_MaxAudioSeconds = 30.f;
// The clock counts down at most a minute of ticks.
constexpr int c_MaxTickSeconds = 60;

const AssetFields<GameAudioTuning>& AudioFields() {
    using T = GameAudioTuning;
    // Volume, pan and duck depth are shares from 0 to 1. The fade, the duck and the tick count may
    // be 0, while the step length has to be above 0.
    static const AssetFields<T> s_Fields{
        Field("m_OpponentVolume", &T::m_OpponentVolume, NumberField::Within(0.f, 1.f)),
        Field("m_PanPerUnit", &T::m_PanPerUnit, NumberField::Within(0.f, 1.f)),
        Field("m_MaxPan", &T::m_MaxPan, NumberField::Within(0.f, 1.f)),
        Field("m_MusicFade", &T::m_MusicFade, NumberField::Within(0.f, c_MaxAudioSeconds)),
        Field("m_DuckDepth", &T::m_DuckDepth, NumberField::Within(0.f, 1.f)),
        Field("m_DuckSeconds", &T::m_DuckSeconds, NumberField::Within(0.f, c_MaxAudioSeconds)),
        Field("m_TickSeconds", &T::m_TickSeconds, IntField::Within(0, c_MaxTickSeconds)),
        Field("m_UnitStepLength", &T::m_UnitStepLength, NumberField::Positive(c_WorldExtent)),
    };
    return s_Fields;
}

const AssetFields<CameraSettings>& CameraFields() {
    using T = CameraSettings;
    // The lower limit is 1 and not merely above 0; the upper one is the extent that also bounds
    // positions on the board.
    static const AssetFields<T> s_Fields{
        Field("m_OrthographicSize", &T::m_OrthographicSize,
              NumberField::Within(c_MinCameraSize, c_WorldExtent)),
        Field("m_BackgroundColor", &T::m_BackgroundColor, ColourField()),
    };
    return s_Fields;
}

const AssetFields<TimerViewTuning>& TimerViewFields() {
    using T = TimerViewTuning;
    // The durations must be above 0 but have no upper limit here, unlike those of the screens. The
    // offset may have either sign.
    static const AssetFields<T> s_Fields{
        Field("m_ExtraTimeScaleDuration", &T::m_ExtraTimeScaleDuration, NumberField::Positive()),
        Field("m_ExtraTimeScaleCurve", &T::m_ExtraTimeScaleCurve, CurveField()),
        Field("m_ExtraTimeInnerPosOffset", &T::m_ExtraTimeInnerPosOffset, NumberField::Any()),
        Field("m_ExtraTimeInnerPosDuration", &T::m_ExtraTimeInnerPosDuration, NumberField::Positive()),
        Field("m_ExtraTimeInnerPosCurve", &T::m_ExtraTimeInnerPosCurve, CurveField()),
        Field("m_ExtraTimeInnerStayDuration", &T::m_ExtraTimeInnerStayDuration, NumberField::Positive()),
    };
    return s_Fields;
}

const AssetFields<PulseAnimUITuning>& PulseFields() {
    using T = PulseAnimUITuning;
    // Shared by the energy-boost badge and by the two announcement pulses. Their defaults differ
    // and come from the initialisers in `HudSettings` and `AnnouncementLook`, so a field the file
    // leaves out keeps the value of its own pulse, not one common to all.
    static const AssetFields<T> s_Fields{
        Field("m_PlayOnEnable", &T::m_PlayOnEnable, BoolField()),
        Field("m_Loop", &T::m_Loop, BoolField()),
        Field("m_ExeOnUpdate", &T::m_ExeOnUpdate, BoolField()),
        Field("m_ScaleFactor", &T::m_ScaleFactor, NumberField::Any()),
        Field("m_Duration", &T::m_Duration, NumberField::Positive()),
        Field("m_Curve", &T::m_Curve, CurveField()),
    };
    return s_Fields;
}

const AssetFields<HudSettings>& HudTimerFields() {
    using T = HudSettings;
    // The two inlined groups sit side by side in one JSON object, so a field name may not occur in
    // both. The pulse gets an object of its own, which keeps general names such as `m_Duration`
    // and `m_Curve` apart from the clock's.
    static const AssetFields<T> s_Fields{
        Inline(&T::m_TimerViewFades, ViewFields()),
        Inline(&T::m_TimerView, TimerViewFields()),
        Section("m_EnergyBoostPulse", &T::m_EnergyBoostPulse, PulseFields()),
    };
    return s_Fields;
}

const AssetFields<SettleAnimUITuning>& SettleFields() {
    using T = SettleAnimUITuning;
    // Used for the card animations of the board and for the level badge, so a limit changed here
    // reaches both the HUD and the screens between matches.
    static const AssetFields<T> s_Fields{
        Field("m_Duration", &T::m_Duration, NumberField::Positive(c_MaxScreenAnimSeconds)),
        Field("m_Curve", &T::m_Curve, CurveField()),
    };
    return s_Fields;
}

const AssetFields<EnergyDrainTuning>& DrainFields() {
    using T = EnergyDrainTuning;
    // The delay may be 0, which starts the drain at once; the duration may not.
    static const AssetFields<T> s_Fields{
        Field("m_Delay", &T::m_Delay, NumberField::Within(0.f, c_MaxScreenAnimSeconds)),
        Field("m_Duration", &T::m_Duration, NumberField::Positive(c_MaxScreenAnimSeconds)),
        Field("m_Curve", &T::m_Curve, CurveField()),
    };
    return s_Fields;
}

const AssetFields<CardBoardViewTuning>& CardBoardViewFields() {
    using T = CardBoardViewTuning;
    // The three parts are sections because each has an `m_Duration` and an `m_Curve`; written at
    // one level, those names would clash.
    static const AssetFields<T> s_Fields{
        Section("m_CardSlideIn", &T::m_CardSlideIn, SettleFields()),
        Section("m_CardReturn", &T::m_CardReturn, SettleFields()),
        Section("m_EnergyDrain", &T::m_EnergyDrain, DrainFields()),
    };
    return s_Fields;
}

const AssetFields<HudSettings>& HudBoardFields() {
    using T = HudSettings;
    // Both groups are inlined, so the view's fades and its animations are written in the same
    // "CardBoardView" object although they belong to two members of `HudSettings`.
    static const AssetFields<T> s_Fields{
        Inline(&T::m_CardBoardViewFades, ViewFields()),
        Inline(&T::m_CardBoardView, CardBoardViewFields()),
    };
    return s_Fields;
}

const AssetFields<HudSettings>& HudFields() {
    using T = HudSettings;
    // Each JSON object here feeds several members of `HudSettings`, not one, so the sections point
    // at the struct itself through `c_Self` and leave the choice of member to the inner
    // descriptions.
    static const AssetFields<T> s_Fields{
        Section<T>("TimerView", c_Self, HudTimerFields()),
        Section<T>("CardBoardView", c_Self, HudBoardFields()),
    };
    return s_Fields;
}

const AssetFields<PlayerManagerTuning>& PlayerFields() {
    using T = PlayerManagerTuning;
    // An increment of 0 is allowed, but a negative one is not, as it could bring a later goal down
    // to 0 even with a valid first goal.
    static const AssetFields<T> s_Fields{
        // Each level costs XP: a goal of 0 or less would level up for nothing, and for ever.
        Field("m_BaseLevelGoal", &T::m_BaseLevelGoal, IntField::AtLeast(1)),
        Field("m_LevelGoalInc", &T::m_LevelGoalInc, IntField::AtLeast(0)),
    };
    return s_Fields;
}

const AssetFields<CurrencyManagerTuning>& CurrencyFields() {
    using T = CurrencyManagerTuning;
    // The target is a pair of shares, so 0.5 and 0.5 mean the middle of the container whatever its
    // size.
    static const AssetFields<T> s_Fields{
        // A share of the feedback container on each axis.
        Field("m_RewardUITarget", &T::m_RewardUITarget, PairField::Within(0.f, 1.f)),
        Field("m_XPRewardIcon", &T::m_XPRewardIcon, SpriteField()),
        Field("m_LeaguePointRewardIcon", &T::m_LeaguePointRewardIcon, SpriteField()),
        Field("m_CurrencyLineTemplate", &T::m_CurrencyLineTemplate, TemplateField("CurrencyLine")),
    };
    return s_Fields;
}

const AssetFields<PopupManagerTuning>& PopupFields() {
    using T = PopupManagerTuning;
    // The popup's fades are inlined and so stand beside the two template names in "Popup".
    static const AssetFields<T> s_Fields{
        Field("m_NewCardUITemplate", &T::m_NewCardUITemplate, TemplateField("NewCardUI")),
        Field("m_NewLeagueUITemplate", &T::m_NewLeagueUITemplate, TemplateField("NewLeagueUI")),
        Inline(&T::m_InfoPopupFades, ViewFields()),
    };
    return s_Fields;
}

const AssetFields<RotateTuning>& RotateFields() {
    using T = RotateTuning;
    // The sign gives the direction of the spin, so the limits are symmetric. 1440 degrees a second
    // is four full turns.
    static const AssetFields<T> s_Fields{
        Field("m_Speed", &T::m_Speed, NumberField::Within(-c_MaxSpinSpeed, c_MaxSpinSpeed)),
    };
    return s_Fields;
}

const AssetFields<AnnouncementLook>& AnnouncementFields() {
    using T = AnnouncementLook;
    // The two pulses need separate sections because they share the same field names.
    static const AssetFields<T> s_Fields{
        Section("m_BurstSpin", &T::m_BurstSpin, RotateFields()),
        Section("m_BurstPulse", &T::m_BurstPulse, PulseFields()),
        Section("m_PromotionPulse", &T::m_PromotionPulse, PulseFields()),
    };
    return s_Fields;
}

const AssetFields<ProgressionSettings>& ProgressionFields() {
    using T = ProgressionSettings;
    // Each section maps to exactly one member, so plain member pointers are enough here and
    // `c_Self` is not needed.
    static const AssetFields<T> s_Fields{
        Section("Player", &T::m_Player, PlayerFields()),
        Section("Currency", &T::m_Currency, CurrencyFields()),
        Section("Popup", &T::m_Popup, PopupFields()),
        Section("Announcement", &T::m_Announcement, AnnouncementFields()),
    };
    return s_Fields;
}

const AssetFields<PanelButtonSelectionTuning>& TabSelectionFields() {
    using T = PanelButtonSelectionTuning;
    // `m_SelectionWidthPercent` is a share in spite of its name: 0.3 stands for 30 percent of the
    // bar, and 30 is refused. The pixel multipliers start at 0.01 because 0 cannot be divided by.
    static const AssetFields<T> s_Fields{
        Field("m_SelectionIconScale", &T::m_SelectionIconScale, SizeField::UpTo(c_MaxIconScale)),
        Field("m_SelectionIconY", &T::m_SelectionIconY, PairField::Within(-c_ScreenExtent, c_ScreenExtent)),
        // The unselected tabs share what the selected one leaves: it cannot take more than the bar.
        Field("m_SelectionWidthPercent", &T::m_SelectionWidthPercent, NumberField::Within(0.f, 1.f)),
        Field("m_SelectionHeight", &T::m_SelectionHeight, SizeField::UpTo(c_ScreenExtent)),
        Field("m_SelectionDuration", &T::m_SelectionDuration, NumberField::Positive(c_MaxScreenAnimSeconds)),
        Field("m_SelectionCurve", &T::m_SelectionCurve, CurveField()),
        Field("m_UnselectedPixelMult", &T::m_UnselectedPixelMult,
              NumberField::Within(c_MinPixelMult, c_MaxPixelMult)),
        Field("m_SelectedPixelMult", &T::m_SelectedPixelMult,
              NumberField::Within(c_MinPixelMult, c_MaxPixelMult)),
        Field("m_ButtonSpacing", &T::m_ButtonSpacing, NumberField::Within(0.f, c_ScreenExtent)),
    };
    return s_Fields;
}

const AssetFields<PlayerHeaderViewTuning>& HeaderFields() {
    using T = PlayerHeaderViewTuning;
    // A scale of 1 is the badge's own size; 0 is refused, and the upper limit is the one used for
    // the tab icons.
    static const AssetFields<T> s_Fields{
        Field("m_LevelUpScale", &T::m_LevelUpScale, NumberField::Positive(c_MaxIconScale)),
        Section("m_LevelUpSettle", &T::m_LevelUpSettle, SettleFields()),
    };
    return s_Fields;
}

const AssetFields<ScreensSettings>& ScreensFields() {
    using T = ScreensSettings;
    // The fades are sections here, not inlined as in the HUD's views: four views in one object
    // would otherwise use the same fade names.
    static const AssetFields<T> s_Fields{
        Section("m_PreparationViewFades", &T::m_PreparationViewFades, ViewFields()),
        Section("m_PlayerHeaderViewFades", &T::m_PlayerHeaderViewFades, ViewFields()),
        Section("m_PlayerHeaderView", &T::m_PlayerHeaderView, HeaderFields()),
        Section("m_SettingsPopupFades", &T::m_SettingsPopupFades, ViewFields()),
        Section("m_CardPopupFades", &T::m_CardPopupFades, ViewFields()),
        Section("m_TabSelection", &T::m_TabSelection, TabSelectionFields()),
    };
    return s_Fields;
}

// One settings file: read on first use, with the number of problems found then.
template <class S> struct Cached {
    // Empty means not read yet. `Get` fills it once and nothing clears it again, which keeps
    // references to the struct valid.
    std::optional<S> value;
    // Meaningful only once `value` is set; until then its 0 says nothing about the file.
    int problems = 0;
};

// Holds one slot for each settings file. References into these slots are handed out across the
// game, so a `Store` must not be moved or destroyed while the game runs; that is why it lives
// behind a `unique_ptr`.
struct Store {
    Cached<GameManagerTuning> match;
    Cached<GridSettings> grid;
    Cached<EnergyManagerTuning> energy;
    Cached<AIManager::Tuning> ai;
    Cached<MainObjectSettings> mainObject;
    Cached<VibrationTuning> vibration;
    Cached<GameAudioTuning> audio;
    Cached<CameraSettings> camera;
    Cached<TurretSettings> turrets;
    Cached<SpellSettings> spells;
    Cached<HudSettings> hud;
    Cached<ProgressionSettings> progression;
    Cached<ScreensSettings> screens;
    Cached<LeagueSettings> league;
    Cached<LoopSettings> loop;
    Cached<TutoSettings> tutorial;
};

// A settings file: its name, the description of its struct, and where its read is kept.
template <class S> struct FileOf {
    // Passed to `GameAssets::Settings` to find the file, and also the name that `Files` reports.
    const char* name;
    // A function and not a reference, so that the constants below can be `constexpr` and a
    // description is built only when it is first needed.
    const AssetFields<S>& (*fields)();
    // A pointer to a member and not to an object: after `Reload` the same constant leads to the
    // slot of the new `Store`.
    Cached<S> Store::*cached;
};

// The type parameter must match the description and the slot, or the line does not compile. The
// name is plain text and is not checked that way: a wrong one only shows up as a missing file at
// run time.
constexpr FileOf<GameManagerTuning> c_Match{"Match", MatchFields, &Store::match};
constexpr FileOf<GridSettings> c_Grid{"Grid", GridSettingsFields, &Store::grid};
constexpr FileOf<EnergyManagerTuning> c_Energy{"Energy", EnergyFields, &Store::energy};
constexpr FileOf<AIManager::Tuning> c_AI{"AI", AIFields, &Store::ai};
constexpr FileOf<MainObjectSettings> c_MainObject{"MainObject", MainObjectFields, &Store::mainObject};
constexpr FileOf<VibrationTuning> c_Vibration{"Vibration", VibrationFields, &Store::vibration};
constexpr FileOf<GameAudioTuning> c_Audio{"Audio", AudioFields, &Store::audio};
constexpr FileOf<CameraSettings> c_Camera{"Camera", CameraFields, &Store::camera};
// Turrets, spells, the league, the loop and the tutorial bring their descriptions with their own
// structs; the limits of those fields are found there and not above.
constexpr FileOf<TurretSettings> c_Turrets{"Turrets", TurretSettings::Fields, &Store::turrets};
constexpr FileOf<SpellSettings> c_Spells{"Spells", SpellSettings::Fields, &Store::spells};
constexpr FileOf<HudSettings> c_Hud{"Hud", HudFields, &Store::hud};
constexpr FileOf<ProgressionSettings> c_Progression{"Progression", ProgressionFields, &Store::progression};
constexpr FileOf<ScreensSettings> c_Screens{"Screens", ScreensFields, &Store::screens};
constexpr FileOf<LeagueSettings> c_League{"League", LeagueSettings::Fields, &Store::league};
constexpr FileOf<LoopSettings> c_Loop{"Loop", LoopSettings::Fields, &Store::loop};
constexpr FileOf<TutoSettings> c_Tutorial{"Tutorial", TutoSettings::Fields, &Store::tutorial};

// Every settings file, in the order Validate reads them.
template <class F> void EachFile(F&& _F) {
    // The callable must accept `FileOf` of any struct, which is why the callers pass generic
    // lambdas. A new settings file needs a slot in `Store`, a constant above and a line here.
    // Without this line its getter would still work, but `Validate` and `Files` would pass over
    // it.
    _F(c_Match);
    _F(c_Grid);
    _F(c_Energy);
    _F(c_AI);
    _F(c_MainObject);
    _F(c_Vibration);
    _F(c_Audio);
    _F(c_Camera);
    _F(c_Turrets);
    _F(c_Spells);
    _F(c_Hud);
    _F(c_Progression);
    _F(c_Screens);
    _F(c_League);
    _F(c_Loop);
    _F(c_Tutorial);
}

// Returns a reference to the pointer itself, so that `Reload` can replace the store. Callers
// should ask again each time and not keep the `Store`, as it may have been retired since.
std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> s_Store = std::make_unique<Store>();
    return s_Store;
}
// Stores dropped by Reload: what they handed out stays valid for the whole run.
std::vector<std::unique_ptr<Store>>& Retired() {
    // Growing this vector moves only the pointers; the stores stay at their addresses, and so do
    // the settings inside them.
    static std::vector<std::unique_ptr<Store>> s_Retired;
    return s_Retired;
}

// The work is done on the first call for a file; later calls return the same object, even if that
// first read found problems. A faulty file is therefore reported once and not on every access.
template <class S> const S& Get(const FileOf<S>& _File) {
    Cached<S>& cached = (*Current()).*_File.cached;
    if (cached.value) return *cached.value;
    // The defaults are in place before anything is read, so a missing file or a bad field still
    // leaves a complete struct. It also marks the file as read while `Read` is still running: a
    // slot template built during the check asks for the grid settings and gets the values read so
    // far, instead of starting the same read again without end.
    cached.value.emplace();
    const AssetFile* file = GameAssets::Settings(_File.name);
    if (!file) {
        // Counts as one problem, however many fields the file would have had. The slot stays
        // filled with defaults, so the file is not looked for again until `Reload`.
        cached.problems = 1; // the missing file, reported by GameAssets
        return *cached.value;
    }
    AssetReader reader(*file);
    // A file whose top level is an array or a plain value has no fields to look up, so the
    // defaults stay. `Read` writes straight into the cached struct and not into a copy, which the
    // template checks depend on.
    if (file->json.is_object()) _File.fields().Read(reader, *cached.value);
    // Runs before the count is taken, so that an error it adds to the reader is part of the
    // number.
    reader.ReportUnknownFields();
    cached.problems = static_cast<int>(reader.Errors().size());
    return *cached.value;
}
} // namespace

// This getter and those below return a reference into the current store. After `Reload` such a
// reference still works but shows the old values, so code that must see the new ones has to call
// the getter again.
const GameManagerTuning& GameSettings::Match() {
    return Get(c_Match);
}
// The slot templates call for these values while the file is still being read; see the order in
// `GridSettingsFields`.
const GridSettings& GameSettings::Grid() {
    return Get(c_Grid);
}
const EnergyManagerTuning& GameSettings::Energy() {
    return Get(c_Energy);
}
const AIManager::Tuning& GameSettings::AI() {
    return Get(c_AI);
}
const MainObjectSettings& GameSettings::MainObject() {
    return Get(c_MainObject);
}
const VibrationTuning& GameSettings::Vibration() {
    return Get(c_Vibration);
}
const GameAudioTuning& GameSettings::Audio() {
    return Get(c_Audio);
}
const CameraSettings& GameSettings::Camera() {
    return Get(c_Camera);
}
const TurretSettings& GameSettings::Turrets() {
    return Get(c_Turrets);
}
const SpellSettings& GameSettings::Spells() {
    return Get(c_Spells);
}
const HudSettings& GameSettings::Hud() {
    return Get(c_Hud);
}
const ProgressionSettings& GameSettings::Progression() {
    return Get(c_Progression);
}
const ScreensSettings& GameSettings::Screens() {
    return Get(c_Screens);
}
const LeagueSettings& GameSettings::League() {
    return Get(c_League);
}
const LoopSettings& GameSettings::Loop() {
    return Get(c_Loop);
}
const TutoSettings& GameSettings::Tutorial() {
    return Get(c_Tutorial);
}

// Adds up the count kept with each file. If three files have 2, 0 and 1 problems and the others
// none, the result is 3, and a second call gives 3 again without reading or reporting anything
// anew.
int GameSettings::Validate() {
    int problems = 0;
    EachFile([&](const auto& _File) {
        // Must come before the count is used: for a file nobody has asked for yet, the number is
        // still 0 at this point. The returned settings are not needed here.
        Get(_File);
        problems += ((*Current()).*_File.cached).problems;
    });
    return problems;
}

void GameSettings::Reload() {
    // Moves the ownership and not the `Store`, so references handed out earlier still point at the
    // same place. Each call keeps one more store in memory until the program ends.
    Retired().push_back(std::move(Current()));
    // The line above left the pointer null, and `Get` dereferences it without a test, so a new
    // store has to follow at once. It starts empty, and each file is read again when it is next
    // asked for.
    Current() = std::make_unique<Store>();
}

// Builds the list from the descriptions and the struct defaults alone. No settings file is read
// here; that waits until `read` is called.
std::vector<SettingsFile> GameSettings::Files() {
    std::vector<SettingsFile> files;
    EachFile([&](const auto& _File) {
        using S = std::remove_cvref_t<decltype(*((*Current()).*_File.cached).value)>;
        // Refers to the static table of the description, not to a local, so the lambdas below may
        // keep it by reference after this function has returned.
        const AssetFields<S>& fields = _File.fields();
        // Valid only until the next `emplace_back`, which may move the elements; it is used within
        // this one step and not kept by the lambdas.
        SettingsFile& file = files.emplace_back();
        file.name = _File.name;
        // A freshly built struct and not the cached one, so the reference shows the defaults even
        // when the file has changed the values.
        const S defaults;
        fields.Describe(defaults, "", file.reference);
        file.defaults = fields.ToJson(defaults);
        file.probes = fields.Probes();
        // Asks `Get` at the time of the call, so after a `Reload` it gives the values of the new
        // store. `_File` is copied, so the function depends on nothing local.
        file.read = [&fields, _File] { return fields.ToJson(Get(_File)); };
        file.readWith = [&fields](const AssetReader& _Reader) {
            // A new struct for each call, so the results of one reader do not carry over to the
            // next and the cached settings stay untouched. Problems are left in the caller's
            // reader and do not enter the count of `Validate`.
            S value;
            fields.Read(_Reader, value);
            return fields.ToJson(value);
        };
    });
    return files;
}
