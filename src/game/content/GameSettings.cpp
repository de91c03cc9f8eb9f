#include "game/content/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/AssetReader.h"
#include "game/content/GameAssets.h"
#include "game/content/SpellTemplates.h"
#include "game/core/AssetLimits.h"
#include "game/core/TemplateKinds.h"

namespace {
// The limits of the numbers below, beside AssetLimits::c_WorldExtent for places and sizes.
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
constexpr float c_WorldExtent = AssetLimits::c_WorldExtent;
// Columns or rows of one grid: every slot is built, and searched by the AI.
constexpr int c_MaxGridSide = 32;
// A balancing level moves by a share of its whole way at each match.
constexpr float c_MaxBalancingStep = 1.f;

// A template name of a kind; the default when the name is missing or wrong.
std::string ReadTemplate(const AssetReader& _Reader, const char* _Field, const std::string& _Kind,
                         const std::string& _Default) {
    return TemplateKinds::Read(_Reader, _Field, _Kind).value_or(_Default);
}

template <class T>
Template<T> ReadTemplate(const AssetReader& _Reader, const char* _Field, const std::string& _Kind,
                         const Template<T>& _Default) {
    return Template<T>(ReadTemplate(_Reader, _Field, _Kind, _Default.GetName()));
}

void Read(const AssetReader& _R, GameManagerTuning& _S) {
    _S.m_XSideLimit = AssetLimits::PositiveUpTo(_R, "m_XSideLimit", c_WorldExtent, _S.m_XSideLimit);
    _S.m_PseudosPool = _R.String("m_PseudosPool", _S.m_PseudosPool);
    if (_R.Has("m_PseudosPool") && !GameAssets::FindPseudoPool(_S.m_PseudosPool) &&
        !GameAssets::HasPseudoPoolFile(_S.m_PseudosPool))
        _R.Fail("m_PseudosPool", "no pool \"" + _S.m_PseudosPool + "\" in " + GameAssets::c_PseudosFolder);
    _S.m_MainObjectBaseLife =
        AssetLimits::PositiveUpTo(_R, "m_MainObjectBaseLife", c_MaxLife, _S.m_MainObjectBaseLife);
    // A base weaker at each level would, some level on, start the match dead.
    _S.m_MainObjectLifeOffset =
        AssetLimits::FloatWithin(_R, "m_MainObjectLifeOffset", 0.f, c_MaxLife, _S.m_MainObjectLifeOffset);
    _S.m_PlayerMainObjectTemplate =
        ReadTemplate(_R, "m_PlayerMainObjectTemplate", "MainObject", _S.m_PlayerMainObjectTemplate);
    _S.m_PlayerMainObjectPos =
        AssetLimits::Vector3Within(_R, "m_PlayerMainObjectPos", c_WorldExtent, _S.m_PlayerMainObjectPos);
    _S.m_EnemyMainObjectTemplate =
        ReadTemplate(_R, "m_EnemyMainObjectTemplate", "MainObject", _S.m_EnemyMainObjectTemplate);
    _S.m_EnemyMainObjectPos =
        AssetLimits::Vector3Within(_R, "m_EnemyMainObjectPos", c_WorldExtent, _S.m_EnemyMainObjectPos);
    _S.m_PlacementLessonSaveKey = _R.String("m_PlacementLessonSaveKey", _S.m_PlacementLessonSaveKey);
    if (_S.m_PlacementLessonSaveKey.empty()) {
        _R.Fail("m_PlacementLessonSaveKey", "must not be empty");
        _S.m_PlacementLessonSaveKey = GameManagerTuning{}.m_PlacementLessonSaveKey;
    }
}

// A count of columns and rows, each 1 to c_MaxGridSide.
Vec2i ReadGridSize(const AssetReader& _R, const char* _Field, Vec2i _Default) {
    const Vec2 v = _R.Vector2(_Field, {static_cast<float>(_Default.x), static_cast<float>(_Default.y)});
    const auto side = [](float _V) { return _V >= 1.f && _V <= c_MaxGridSide && _V == static_cast<int>(_V); };
    if (!side(v.x) || !side(v.y)) {
        _R.Fail(_Field, "expected [columns, rows], whole numbers from 1 to " + std::to_string(c_MaxGridSide));
        return _Default;
    }
    return {static_cast<int>(v.x), static_cast<int>(v.y)};
}

void ReadSprite(const AssetReader& _R, const char* _Field, std::string& _Sprite) {
    const std::string name = _R.String(_Field, _Sprite);
    if (_R.Has(_Field) && GameAssets::CheckSprite(_R, _Field, name, true)) _Sprite = name;
}

void Read(const AssetReader& _R, GridPlacement& _P) {
    _P.m_Grid.m_Size = ReadGridSize(_R, "m_Size", _P.m_Grid.m_Size);
    _P.m_Grid.m_SlotSize = AssetLimits::SizeUpTo(_R, "m_SlotSize", 2.f * c_WorldExtent, _P.m_Grid.m_SlotSize);
    _P.m_Position = AssetLimits::Vector3Within(_R, "m_Position", c_WorldExtent, _P.m_Position);
}

void Read(const AssetReader& _R, GridSettings& _S) {
    const AssetReader player = _R.Object("PlayerGrid");
    const AssetReader neutral = _R.Object("NeutralGrid");
    const AssetReader enemy = _R.Object("EnemyGrid");
    Read(player, _S.m_PlayerGrid);
    Read(neutral, _S.m_NeutralGrid);
    Read(enemy, _S.m_EnemyGrid);
    // Lanes face each other column by column.
    if (_S.m_PlayerGrid.m_Grid.m_Size.x != _S.m_EnemyGrid.m_Grid.m_Size.x)
        enemy.Fail("m_Size", "the enemy's grid must have as many columns as the player's");
    const AssetReader slot = _R.Object("Slot");
    _S.m_Slot.m_HighlightColor = slot.Colour("m_HighlightColor", _S.m_Slot.m_HighlightColor);
    GridSlotLook& look = _S.m_SlotLook;
    ReadSprite(slot, "m_Sprite", look.m_Sprite);
    look.m_Color = slot.Colour("m_Color", look.m_Color);
    look.m_NeutralColor = slot.Colour("m_NeutralColor", look.m_NeutralColor);
    ReadSprite(slot, "m_SelectorSprite", look.m_SelectorSprite);
    look.m_SelectorColor = slot.Colour("m_SelectorColor", look.m_SelectorColor);
    // The gap is cut from each slot's art: as wide as the narrowest slot, it leaves no art at all.
    float narrowest = c_WorldExtent;
    for (const GridPlacement* grid : {&_S.m_PlayerGrid, &_S.m_NeutralGrid, &_S.m_EnemyGrid})
        narrowest = std::min({narrowest, grid->m_Grid.m_SlotSize.x, grid->m_Grid.m_SlotSize.y});
    const float gap = slot.FloatAtLeast("m_Gap", 0.f, look.m_Gap);
    if (gap < narrowest)
        look.m_Gap = gap;
    else
        slot.Fail("m_Gap", "must be below the narrowest slot side (" + AssetLimits::Text(narrowest) + ")");
    // Last: checking a slot template builds it, and the template reads the sizes and look above.
    for (auto [reader, placement] :
         {std::pair{&player, &_S.m_PlayerGrid}, std::pair{&neutral, &_S.m_NeutralGrid},
          std::pair{&enemy, &_S.m_EnemyGrid}})
        placement->m_Grid.m_SlotTemplate =
            ReadTemplate(*reader, "m_SlotTemplate", "GridSlot", placement->m_Grid.m_SlotTemplate);
}

void Read(const AssetReader& _R, EnergyManagerTuning& _T) {
    ReadSprite(_R, "m_EnergySprite", _T.m_EnergySprite.name);
}

void Read(const AssetReader& _R, AIManager::BalancingLevel& _L) {
    const std::string key = _R.String("m_SaveKey", _L.m_SaveKey);
    if (key.empty())
        _R.Fail("m_SaveKey", "must not be empty");
    else
        _L.m_SaveKey = key;
    // The levels are shares of the way from the weakest opponent to the strongest.
    const Vec2 range = _R.Range("m_LevelRange", _L.m_LevelRange);
    if (range.x < 0.f || range.y > 1.f)
        _R.Fail("m_LevelRange", "must lie within 0..1");
    else
        _L.m_LevelRange = range;
    // The default is the level until a match has moved it, and it is not kept within the range.
    _L.m_DefaultValue = AssetLimits::FloatWithin(_R, "m_DefaultValue", _L.m_LevelRange.x, _L.m_LevelRange.y,
                                                 _L.m_DefaultValue);
    _L.m_WinOffset =
        AssetLimits::FloatWithin(_R, "m_WinOffset", -c_MaxBalancingStep, c_MaxBalancingStep, _L.m_WinOffset);
    _L.m_LoseOffset = AssetLimits::FloatWithin(_R, "m_LoseOffset", -c_MaxBalancingStep, c_MaxBalancingStep,
                                               _L.m_LoseOffset);
}

void Read(const AssetReader& _R, AIManager::Tuning& _T) {
    Read(_R.Object("m_EnemyLevel"), _T.m_EnemyLevel);
    Read(_R.Object("m_CardLevel"), _T.m_CardLevel);
    Read(_R.Object("m_BehaviourLevel"), _T.m_BehaviourLevel);
    _T.m_WinStreakGracePeriod = _R.IntAtLeast("m_WinStreakGracePeriod", 0, _T.m_WinStreakGracePeriod);
    _T.m_BaseBehaviourDelay = _R.FloatAtLeast("m_BaseBehaviourDelay", 0.f, _T.m_BaseBehaviourDelay);
    const float threshold = _R.Float("m_LowLifeThreshold", _T.m_LowLifeThreshold);
    if (threshold < 0.f || threshold > 1.f)
        _R.Fail("m_LowLifeThreshold", "must lie within 0..1");
    else
        _T.m_LowLifeThreshold = threshold;
    for (auto [field, range] : {std::pair{"m_MinDelayRange", &_T.m_MinDelayRange},
                                std::pair{"m_MaxDelayRange", &_T.m_MaxDelayRange}}) {
        const Vec2 read = _R.Range(field, *range);
        if (read.x < 0.f)
            _R.Fail(field, "must not be negative");
        else
            *range = read;
    }
}

// The part of a base's tuning both sides share.
void ReadShared(const AssetReader& _R, MainObjectTuning& _T) {
    _T.m_HapticOnHit = _R.Bool("m_HapticOnHit", _T.m_HapticOnHit);
    _T.m_HitPulseDuration =
        AssetLimits::PositiveUpTo(_R, "m_HitPulseDuration", c_MaxEffectSeconds, _T.m_HitPulseDuration);
    _T.m_HitPulseFactor =
        AssetLimits::PositiveUpTo(_R, "m_HitPulseFactor", c_MaxPulseFactor, _T.m_HitPulseFactor);
    _T.m_HitPulseCurve = _R.FloatCurve("m_HitPulseCurve", _T.m_HitPulseCurve);
    _T.m_ShakeXAmplitude = AssetLimits::RangeWithin(_R, "m_ShakeXAmplitude", -c_WorldExtent, c_WorldExtent,
                                                    _T.m_ShakeXAmplitude);
    _T.m_ShakeYAmplitude = AssetLimits::RangeWithin(_R, "m_ShakeYAmplitude", -c_WorldExtent, c_WorldExtent,
                                                    _T.m_ShakeYAmplitude);
    // How long each offset is held: a wait, never a negative one.
    _T.m_ShakeFrequency =
        AssetLimits::RangeWithin(_R, "m_ShakeFrequency", 0.f, c_MaxEffectSeconds, _T.m_ShakeFrequency);
    _T.m_CollapseDelay =
        AssetLimits::PositiveUpTo(_R, "m_CollapseDelay", c_MaxEffectSeconds, _T.m_CollapseDelay);
    _T.m_CollapseDuration =
        AssetLimits::PositiveUpTo(_R, "m_CollapseDuration", c_MaxEffectSeconds, _T.m_CollapseDuration);
    // The depth the base sinks to; its mask is that much taller than the base.
    _T.m_CollapseOffset =
        AssetLimits::FloatWithin(_R, "m_CollapseOffset", 0.f, c_WorldExtent, _T.m_CollapseOffset);
    _T.m_CollapseCurve = _R.FloatCurve("m_CollapseCurve", _T.m_CollapseCurve);
}

void Read(const AssetReader& _R, const MainObjectTuning& _Shared, MainObjectSide& _S) {
    _S.m_Tuning = _Shared;
    _S.m_Tuning.m_HitOffset =
        AssetLimits::FloatWithin(_R, "m_HitOffset", -c_WorldExtent, c_WorldExtent, _S.m_Tuning.m_HitOffset);
    _S.m_Life.m_LifeBarTemplate =
        ReadTemplate(_R, "m_LifeBarTemplate", "LifeBar", _S.m_Life.m_LifeBarTemplate.GetName());
    _S.m_Life.m_LifeBarOffset =
        AssetLimits::Vector3Within(_R, "m_LifeBarOffset", c_WorldExtent, _S.m_Life.m_LifeBarOffset);
    _S.m_Sprite = _R.String("m_Sprite", _S.m_Sprite);
    GameAssets::CheckSprite(_R, "m_Sprite", _S.m_Sprite, true);
    // At most the whole board across.
    _S.m_SpriteSize = AssetLimits::SizeUpTo(_R, "m_SpriteSize", 2.f * c_WorldExtent, _S.m_SpriteSize);
    _S.m_ColliderSize = AssetLimits::SizeUpTo(_R, "m_ColliderSize", 2.f * c_WorldExtent, _S.m_ColliderSize);
}

void Read(const AssetReader& _R, MainObjectSettings& _S) {
    MainObjectTuning shared;
    ReadShared(_R, shared);
    Read(_R.Object("Player"), shared, _S.m_Player);
    Read(_R.Object("Enemy"), shared, _S.m_Enemy);
}

void Read(const AssetReader& _R, VibrationTuning& _T) {
    _T.m_MinLightFrequency =
        AssetLimits::FloatWithin(_R, "m_MinLightFrequency", 0.f, c_MaxHapticInterval, _T.m_MinLightFrequency);
    _T.m_MinMediumFrequency = AssetLimits::FloatWithin(_R, "m_MinMediumFrequency", 0.f, c_MaxHapticInterval,
                                                       _T.m_MinMediumFrequency);
    _T.m_MinHardFrequency =
        AssetLimits::FloatWithin(_R, "m_MinHardFrequency", 0.f, c_MaxHapticInterval, _T.m_MinHardFrequency);
}

void Read(const AssetReader& _R, CameraSettings& _S) {
    _S.m_OrthographicSize = AssetLimits::FloatWithin(_R, "m_OrthographicSize", c_MinCameraSize, c_WorldExtent,
                                                     _S.m_OrthographicSize);
    _S.m_BackgroundColor = _R.Colour("m_BackgroundColor", _S.m_BackgroundColor);
}

void Read(const AssetReader& _R, SpellSettings& _S) {
    SpellSettings::Read(_R, AreaSpellKeys(), _S);
}

void Read(const AssetReader& _R, ViewTuning& _T) {
    _T.m_FadeInDuration = _R.Positive("m_FadeInDuration", _T.m_FadeInDuration);
    _T.m_FadeOutDuration = _R.Positive("m_FadeOutDuration", _T.m_FadeOutDuration);
}

void Read(const AssetReader& _R, TimerViewTuning& _T) {
    _T.m_ExtraTimeScaleDuration = _R.Positive("m_ExtraTimeScaleDuration", _T.m_ExtraTimeScaleDuration);
    _T.m_ExtraTimeScaleCurve = _R.FloatCurve("m_ExtraTimeScaleCurve", _T.m_ExtraTimeScaleCurve);
    _T.m_ExtraTimeInnerPosOffset = _R.Float("m_ExtraTimeInnerPosOffset", _T.m_ExtraTimeInnerPosOffset);
    _T.m_ExtraTimeInnerPosDuration =
        _R.Positive("m_ExtraTimeInnerPosDuration", _T.m_ExtraTimeInnerPosDuration);
    _T.m_ExtraTimeInnerPosCurve = _R.FloatCurve("m_ExtraTimeInnerPosCurve", _T.m_ExtraTimeInnerPosCurve);
    _T.m_ExtraTimeInnerStayDuration =
        _R.Positive("m_ExtraTimeInnerStayDuration", _T.m_ExtraTimeInnerStayDuration);
}

void Read(const AssetReader& _R, PulseAnimUITuning& _T) {
    _T.m_PlayOnEnable = _R.Bool("m_PlayOnEnable", _T.m_PlayOnEnable);
    _T.m_Loop = _R.Bool("m_Loop", _T.m_Loop);
    _T.m_ExeOnUpdate = _R.Bool("m_ExeOnUpdate", _T.m_ExeOnUpdate);
    _T.m_ScaleFactor = _R.Float("m_ScaleFactor", _T.m_ScaleFactor);
    _T.m_Duration = _R.Positive("m_Duration", _T.m_Duration);
    _T.m_Curve = _R.FloatCurve("m_Curve", _T.m_Curve);
}

void Read(const AssetReader& _R, HudSettings& _S) {
    const AssetReader timer = _R.Object("TimerView");
    Read(timer, _S.m_TimerViewFades);
    Read(timer, _S.m_TimerView);
    Read(timer.Object("m_EnergyBoostPulse"), _S.m_EnergyBoostPulse);
    Read(_R.Object("CardBoardView"), _S.m_CardBoardViewFades);
}

void Read(const AssetReader& _R, PlayerManagerTuning& _T) {
    // Each level costs XP: a goal of 0 or less would level up for nothing, and for ever.
    _T.m_BaseLevelGoal = _R.IntAtLeast("m_BaseLevelGoal", 1, _T.m_BaseLevelGoal);
    _T.m_LevelGoalInc = _R.IntAtLeast("m_LevelGoalInc", 0, _T.m_LevelGoalInc);
}

void Read(const AssetReader& _R, CurrencyManagerTuning& _T) {
    // A share of the feedback container on each axis.
    const Vec2 target = _R.Vector2("m_RewardUITarget", _T.m_RewardUITarget);
    if (target.x < 0.f || target.x > 1.f || target.y < 0.f || target.y > 1.f)
        _R.Fail("m_RewardUITarget", "must lie within 0..1 on both axes");
    else
        _T.m_RewardUITarget = target;
    ReadSprite(_R, "m_XPRewardIcon", _T.m_XPRewardIcon.name);
    ReadSprite(_R, "m_LeaguePointRewardIcon", _T.m_LeaguePointRewardIcon.name);
    _T.m_CurrencyLineTemplate =
        ReadTemplate(_R, "m_CurrencyLineTemplate", "CurrencyLine", _T.m_CurrencyLineTemplate);
}

void Read(const AssetReader& _R, PopupManagerTuning& _T) {
    _T.m_NewCardUITemplate = ReadTemplate(_R, "m_NewCardUITemplate", "NewCardUI", _T.m_NewCardUITemplate);
    _T.m_NewLeagueUITemplate =
        ReadTemplate(_R, "m_NewLeagueUITemplate", "NewLeagueUI", _T.m_NewLeagueUITemplate);
    Read(_R, _T.m_InfoPopupFades);
}

void Read(const AssetReader& _R, ProgressionSettings& _S) {
    Read(_R.Object("Player"), _S.m_Player);
    Read(_R.Object("Currency"), _S.m_Currency);
    Read(_R.Object("Popup"), _S.m_Popup);
}

// An animation of a screen is waited on in real time; a minute is far past any.
constexpr float c_MaxScreenAnimSeconds = 60.f;
// Canvas units of the 1080 x 1920 reference screen.
constexpr float c_ScreenExtent = 1920.f;
// An icon grown more than this is no longer a tab's icon.
constexpr float c_MaxIconScale = 10.f;
// A pixels-per-unit multiplier divides the corner radius.
constexpr float c_MinPixelMult = 0.01f;
constexpr float c_MaxPixelMult = 100.f;

// A pair of values, unselected then selected, each within -_Extent .. _Extent.
Vec2 ReadPair(const AssetReader& _R, std::string_view _Field, float _Extent, Vec2 _Default) {
    const Vec2 value = _R.Vector2(_Field, _Default);
    if (std::abs(value.x) <= _Extent && std::abs(value.y) <= _Extent) return value;
    _R.Fail(_Field, "both values must be within -" + AssetLimits::Text(_Extent) + " .. " +
                        AssetLimits::Text(_Extent));
    return _Default;
}

void Read(const AssetReader& _R, PanelButtonSelectionTuning& _T) {
    _T.m_SelectionIconScale =
        AssetLimits::SizeUpTo(_R, "m_SelectionIconScale", c_MaxIconScale, _T.m_SelectionIconScale);
    _T.m_SelectionIconY = ReadPair(_R, "m_SelectionIconY", c_ScreenExtent, _T.m_SelectionIconY);
    // The unselected tabs share what the selected one leaves: it cannot take more than the bar.
    _T.m_SelectionWidthPercent =
        AssetLimits::FloatWithin(_R, "m_SelectionWidthPercent", 0.f, 1.f, _T.m_SelectionWidthPercent);
    _T.m_SelectionHeight =
        AssetLimits::SizeUpTo(_R, "m_SelectionHeight", c_ScreenExtent, _T.m_SelectionHeight);
    _T.m_SelectionDuration =
        AssetLimits::PositiveUpTo(_R, "m_SelectionDuration", c_MaxScreenAnimSeconds, _T.m_SelectionDuration);
    _T.m_SelectionCurve = _R.FloatCurve("m_SelectionCurve", _T.m_SelectionCurve);
    _T.m_UnselectedPixelMult = AssetLimits::FloatWithin(_R, "m_UnselectedPixelMult", c_MinPixelMult,
                                                        c_MaxPixelMult, _T.m_UnselectedPixelMult);
    _T.m_SelectedPixelMult = AssetLimits::FloatWithin(_R, "m_SelectedPixelMult", c_MinPixelMult,
                                                      c_MaxPixelMult, _T.m_SelectedPixelMult);
    _T.m_ButtonSpacing =
        AssetLimits::FloatWithin(_R, "m_ButtonSpacing", 0.f, c_ScreenExtent, _T.m_ButtonSpacing);
}

void Read(const AssetReader& _R, LeagueSettings& _S) {
    LeagueSettings::Read(_R, _S);
}

void Read(const AssetReader& _R, ScreensSettings& _S) {
    Read(_R.Object("m_PreparationViewFades"), _S.m_PreparationViewFades);
    Read(_R.Object("m_PlayerHeaderViewFades"), _S.m_PlayerHeaderViewFades);
    Read(_R.Object("m_SettingsPopupFades"), _S.m_SettingsPopupFades);
    Read(_R.Object("m_CardPopupFades"), _S.m_CardPopupFades);
    Read(_R.Object("m_TabSelection"), _S.m_TabSelection);
}

void Read(const AssetReader& _R, LoopSettings& _S) {
    LoopSettings::Read(_R, _S);
}

void Read(const AssetReader& _R, TutoSettings& _S) {
    TutoSettings::Read(_R, _S);
}

// One settings file: read on first use, with the number of problems found then.
template <class S> struct Cached {
    std::optional<S> value;
    int problems = 0;
};

struct Store {
    Cached<GameManagerTuning> match;
    Cached<GridSettings> grid;
    Cached<EnergyManagerTuning> energy;
    Cached<AIManager::Tuning> ai;
    Cached<MainObjectSettings> mainObject;
    Cached<VibrationTuning> vibration;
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

std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> s_Store = std::make_unique<Store>();
    return s_Store;
}
// Stores dropped by Reload: what they handed out stays valid for the whole run.
std::vector<std::unique_ptr<Store>>& Retired() {
    static std::vector<std::unique_ptr<Store>> s_Retired;
    return s_Retired;
}

template <class S> const S& Get(Cached<S>& _Cached, const char* _Name) {
    if (_Cached.value) return *_Cached.value;
    _Cached.value.emplace();
    const AssetFile* file = GameAssets::Settings(_Name);
    if (!file) {
        _Cached.problems = 1; // the missing file, reported by GameAssets
        return *_Cached.value;
    }
    AssetReader reader(*file);
    if (file->json.is_object()) Read(reader, *_Cached.value);
    reader.ReportUnknownFields();
    _Cached.problems = static_cast<int>(reader.Errors().size());
    return *_Cached.value;
}
} // namespace

const GameManagerTuning& GameSettings::Match() {
    return Get(Current()->match, "Match");
}
const GridSettings& GameSettings::Grid() {
    return Get(Current()->grid, "Grid");
}
const EnergyManagerTuning& GameSettings::Energy() {
    return Get(Current()->energy, "Energy");
}
const AIManager::Tuning& GameSettings::AI() {
    return Get(Current()->ai, "AI");
}
const MainObjectSettings& GameSettings::MainObject() {
    return Get(Current()->mainObject, "MainObject");
}
const VibrationTuning& GameSettings::Vibration() {
    return Get(Current()->vibration, "Vibration");
}
const CameraSettings& GameSettings::Camera() {
    return Get(Current()->camera, "Camera");
}
const TurretSettings& GameSettings::Turrets() {
    return Get(Current()->turrets, "Turrets");
}
const HudSettings& GameSettings::Hud() {
    return Get(Current()->hud, "Hud");
}

const SpellSettings& GameSettings::Spells() {
    return Get(Current()->spells, "Spells");
}

const ProgressionSettings& GameSettings::Progression() {
    return Get(Current()->progression, "Progression");
}

const ScreensSettings& GameSettings::Screens() {
    return Get(Current()->screens, "Screens");
}

const LeagueSettings& GameSettings::League() {
    return Get(Current()->league, "League");
}

const LoopSettings& GameSettings::Loop() {
    return Get(Current()->loop, "Loop");
}

const TutoSettings& GameSettings::Tutorial() {
    return Get(Current()->tutorial, "Tutorial");
}

int GameSettings::Validate() {
    Match();
    Grid();
    Energy();
    AI();
    MainObject();
    Vibration();
    Camera();
    Turrets();
    Spells();
    Hud();
    Progression();
    Screens();
    League();
    Loop();
    Tutorial();
    const Store& s = *Current();
    return s.match.problems + s.grid.problems + s.energy.problems + s.ai.problems + s.mainObject.problems +
           s.vibration.problems + s.camera.problems + s.turrets.problems + s.spells.problems +
           s.hud.problems + s.progression.problems + s.screens.problems + s.league.problems +
           s.loop.problems + s.tutorial.problems;
}

void GameSettings::Reload() {
    Retired().push_back(std::move(Current()));
    Current() = std::make_unique<Store>();
}
