#pragma once
// GameSystem: the operations on the two tables every combat component keeps: its stats (named
// floats: life, damage, depletion) and its features (effects registered by neighbours, several
// sources per key, read through a combining filter). Also pushes a card's stats into an object
// made from it, and formats stat values for display.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CardData;
class GameObject;

// How a value is applied to a stat.
enum class ModifierType : int { OFFSET = 0, MULTIPLIER = 1, OVERRIDE = 2, OFFSET_PERCENT = 3 };
// How several registrations of one feature combine.
enum class FeatureParamFilter : int { MIN = 0, MAX = 1, AVERAGE = 2 };

const char* ModifierTypeName(ModifierType _Modifier);

// One registration of a feature. The params are shared with the source, which may change them
// in place (a booster's strength) without registering again.
struct FeatureParam {
    int m_Identifier = 0;
    std::shared_ptr<std::vector<float>> m_Params;
};

// Tables may be absent until their first write; reading an absent table or key yields 0.
using StatMap = std::map<std::string, float, std::less<>>;
using StatTable = std::optional<StatMap>;
// Invariant: no list is empty; a key goes with its last entry.
using FeatureMap = std::map<std::string, std::vector<FeatureParam>, std::less<>>;
using FeatureTable = std::optional<FeatureMap>;

class GameSystem final {
public:
    GameSystem() = delete;

    static float GetStat(const StatTable& _Stats, std::string_view _Key);
    static void ApplyStatModifier(StatTable& _Stats, const std::string& _Key, float _Value,
                                  ModifierType _Modifier, bool _HasRange = false, float _MinRange = 0.f,
                                  float _MaxRange = 0.f);
    // The same rule on a stat already in a table, given its value in place (_Key only names it
    // in the log line of an override).
    static void ModifyStat(float& _Stat, const std::string& _Key, float _Value, ModifierType _Modifier,
                           bool _HasRange = false, float _MinRange = 0.f, float _MaxRange = 0.f);

    // A second registration under the same identifier replaces the params and keeps its place.
    static void RegisterFeature(FeatureTable& _Features, const std::string& _Key, int _Identifier,
                                std::shared_ptr<std::vector<float>> _Params);
    static void UnregisterFeature(FeatureTable& _Features, std::string_view _Key, int _Identifier);
    static bool IsFeatureEnabled(const FeatureTable& _Features, std::string_view _Key);
    // Element _ParamIndex of every registration, combined by the filter; 0 for an absent key or an
    // unknown filter. A registration whose params are too short for the index is skipped; with
    // none left the key reads as absent.
    static float GetFeatureParam(const FeatureTable& _Features, std::string_view _Key, int _ParamIndex,
                                 FeatureParamFilter _Filter);
    // The same, but none when no registration carries the element, for owners that must tell
    // "no value" from a value of 0 (a period multiplier).
    static std::optional<float> FindFeatureParam(const FeatureTable& _Features, std::string_view _Key,
                                                 int _ParamIndex, FeatureParamFilter _Filter);

    // The stat keys some combat component takes and the feature keys some component honours:
    // every other key is dropped wherever it is sent.
    static const std::vector<std::string>& StatKeys();
    static const std::vector<std::string>& FeatureKeys();
    static bool IsStatKey(std::string_view _Key);
    static bool IsFeatureKey(std::string_view _Key);
    // "TotalLife, Life, LifeDepletion, LifeRegen or Damage", for problems.
    static std::string StatKeyList();

    // Right after an object is made from a card's template and before its first frame: every
    // stat the card sends to the unit, at the card's level (the AI level for the opponent), goes
    // to each IStatModifier component of the object itself (not its children) as an override.
    static void ApplyCardStats(GameObject* _Object, const CardData* _Card, bool _IsPlayer);

    // "+25%", "-20%", "3.0": fixed-point with _DigitCount decimals (none for a negative count), a
    // point as separator.
    static std::string GetFormatedStatValue(float _Value, bool _ToPercent, bool _IsMultiplier,
                                            int _DigitCount, bool _DisplaySign);
};
