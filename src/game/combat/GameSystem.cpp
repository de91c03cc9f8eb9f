/*
 * Works on stat and feature tables that the caller owns and passes in, holding no state itself
 * beyond two fixed key lists. A table is an optional map made by its first write, so reads test
 * for the table first and then for the key. Stat writes enter through ApplyStatModifier, which
 * settles a missing key itself and hands an existing value to ModifyStat. Feature sources register
 * and unregister under their own identifier, and readers combine what is left through
 * FindFeatureParam. ApplyCardStats feeds card values to components through their IStatModifier
 * interface, not by touching their tables.
 */
#include "game/combat/GameSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cards/CardData.h"
#include "game/combat/IStatModifier.h"
#include "game/core/Constants.h"

const char* ModifierTypeName(ModifierType _Modifier) {
    switch (_Modifier) {
    case ModifierType::OFFSET:
        return "OFFSET";
    case ModifierType::MULTIPLIER:
        return "MULTIPLIER";
    case ModifierType::OVERRIDE:
        return "OVERRIDE";
    case ModifierType::OFFSET_PERCENT:
        return "OFFSET_PERCENT";
    }
    // Reached only by a value cast from an integer outside the four enumerators.
    return "?";
}

namespace {
// The shortest text that reads back as the same float ("2150", "24.2").
std::string FloatText(float _Value) {
    // 32 characters exceed the longest shortest-form float, so the error code is not looked at.
    // to_chars writes no terminator, hence the string built from two pointers.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, _Value);
    return std::string(buffer, result.ptr);
}

// NaN fails both comparisons and stays NaN.
void Clamp(float& _Stat, float _Min, float _Max) {
    if (_Stat < _Min)
        _Stat = _Min;
    else if (_Stat > _Max)
        _Stat = _Max;
}
} // namespace

float GameSystem::GetStat(const StatTable& _Stats, std::string_view _Key) {
    if (!_Stats) return 0.f;
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = _Stats->find(_Key);
    return it == _Stats->end() ? 0.f : it->second;
}

// A missing key can only be created by OFFSET, which starts from an implied 0 (an offset of 5
// stores 5), or by OVERRIDE. The relative modifiers have no base to work on: they log an error and
// leave the key absent, though the table itself has been created by then.
void GameSystem::ApplyStatModifier(StatTable& _Stats, const std::string& _Key, float _Value,
                                   ModifierType _Modifier, bool _HasRange, float _MinRange, float _MaxRange) {
    if (!_Stats) _Stats.emplace();
    StatMap& stats = *_Stats;
    auto it = stats.find(_Key);
    if (it != stats.end()) {
        ModifyStat(it->second, _Key, _Value, _Modifier, _HasRange, _MinRange, _MaxRange);
        return;
    }
    switch (_Modifier) {
    case ModifierType::OFFSET:
        it = stats.emplace(_Key, _Value).first;
        break;
    case ModifierType::MULTIPLIER:
        Log::Error("Can't multiply on " + _Key);
        return;
    case ModifierType::OVERRIDE:
        Log::Debug("[GameSystem] ApplyStatModifier " + _Key + " => " + FloatText(_Value) + " => " +
                   ModifierTypeName(_Modifier));
        it = stats.emplace(_Key, _Value).first;
        break;
    case ModifierType::OFFSET_PERCENT:
        Log::Error("Can't offset percent on " + _Key);
        return;
    default:
        return;
    }
    // The refused cases must return before this point, because their iterator is still end().
    if (_HasRange) Clamp(it->second, _MinRange, _MaxRange);
}

// The range applies to the result, not to the value passed in: 90 with an OFFSET of 20 and a range
// of 0 to 100 ends at 100. An unknown modifier changes nothing, yet the stat is still clamped.
void GameSystem::ModifyStat(float& _Stat, const std::string& _Key, float _Value, ModifierType _Modifier,
                            bool _HasRange, float _MinRange, float _MaxRange) {
    switch (_Modifier) {
    case ModifierType::OFFSET:
        _Stat += _Value;
        break;
    case ModifierType::MULTIPLIER:
        _Stat *= _Value;
        break;
    case ModifierType::OVERRIDE:
        Log::Debug("[GameSystem] ApplyStatModifier " + _Key + " => " + FloatText(_Value) + " => " +
                   ModifierTypeName(_Modifier));
        _Stat = _Value;
        break;
    case ModifierType::OFFSET_PERCENT:
        // The value is a fraction of the current stat: 200 with 0.25 becomes 250, and with -0.25
        // becomes 150.
        _Stat += _Stat * _Value;
        break;
    default:
        break;
    }
    if (_HasRange) Clamp(_Stat, _MinRange, _MaxRange);
}

void GameSystem::RegisterFeature(FeatureTable& _Features, const std::string& _Key, int _Identifier,
                                 std::shared_ptr<std::vector<float>> _Params) {
    if (!_Features) _Features.emplace();
    // Creates the list when the key is new. An entry is always pushed below in that case, so no
    // empty list remains.
    std::vector<FeatureParam>& list = (*_Features)[_Key];
    for (FeatureParam& entry : list) {
        if (entry.m_Identifier == _Identifier) {
            entry.m_Params = std::move(_Params);
            return;
        }
    }
    list.push_back(FeatureParam{_Identifier, std::move(_Params)});
}

// Unknown tables, keys and identifiers are ignored, so a source may unregister where it never
// registered.
void GameSystem::UnregisterFeature(FeatureTable& _Features, std::string_view _Key, int _Identifier) {
    if (!_Features) return;
    auto it = _Features->find(_Key);
    if (it == _Features->end()) return;
    std::vector<FeatureParam>& list = it->second;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (entry->m_Identifier == _Identifier) {
            list.erase(entry);
            // The erase invalidates the loop's iterator. Stopping is enough, since registration
            // keeps one entry per identifier.
            break;
        }
    }
    // IsFeatureEnabled looks only for the key, so an empty list left here would keep the feature
    // on after its last source has gone.
    if (list.empty()) _Features->erase(it);
}

bool GameSystem::IsFeatureEnabled(const FeatureTable& _Features, std::string_view _Key) {
    return _Features && _Features->find(_Key) != _Features->end();
}

std::optional<float> GameSystem::FindFeatureParam(const FeatureTable& _Features, std::string_view _Key,
                                                  int _ParamIndex, FeatureParamFilter _Filter) {
    // A negative index has to be refused before the cast to size_t, which would turn it into a
    // huge one.
    if (!_Features || _ParamIndex < 0) return std::nullopt;
    auto it = _Features->find(_Key);
    if (it == _Features->end()) return std::nullopt;
    // An entry too short for the index carries no value. Counted as 0 it would win a MIN filter
    // over fire-rate boosts and turn the boosted period into 0: a turret acting every frame.
    const auto index = static_cast<std::size_t>(_ParamIndex);
    std::vector<float> values;
    for (const FeatureParam& entry : it->second)
        if (entry.m_Params && index < entry.m_Params->size()) values.push_back((*entry.m_Params)[index]);
    // Also keeps MIN and MAX from returning their starting limits and AVERAGE from dividing by
    // zero.
    if (values.empty()) return std::nullopt;
    switch (_Filter) {
    case FeatureParamFilter::MIN: {
        float result = std::numeric_limits<float>::max();
        for (float value : values)
            if (value < result) result = value;
        return result;
    }
    case FeatureParamFilter::MAX: {
        float result = std::numeric_limits<float>::lowest();
        for (float value : values)
            if (value > result) result = value;
        return result;
    }
    case FeatureParamFilter::AVERAGE: {
        float sum = 0.f;
        for (float value : values)
            sum += value;
        return sum / static_cast<float>(values.size());
    }
    }
    // Only a filter outside the enum gets here, and only when at least one value was found.
    return 0.f;
}

float GameSystem::GetFeatureParam(const FeatureTable& _Features, std::string_view _Key, int _ParamIndex,
                                  FeatureParamFilter _Filter) {
    // Absence and a real 0 become the same result here.
    return FindFeatureParam(_Features, _Key, _ParamIndex, _Filter).value_or(0.f);
}

const std::vector<std::string>& GameSystem::StatKeys() {
    // Life takes the first three, the turret its wear, the attacks their damage, the healers
    // their regen.
    static const std::vector<std::string> s_Keys{Constants::c_StatTotalLife, Constants::c_StatLife,
                                                 Constants::c_StatLifeDepletion, Constants::c_StatLifeRegen,
                                                 Constants::c_StatDamage};
    return s_Keys;
}

const std::vector<std::string>& GameSystem::FeatureKeys() {
    // Firerate honours the boost, Life the heal.
    static const std::vector<std::string> s_Keys{Constants::c_FeatureFirerateBoostAround,
                                                 Constants::c_FeatureHealAround};
    return s_Keys;
}

bool GameSystem::IsStatKey(std::string_view _Key) {
    return std::find(StatKeys().begin(), StatKeys().end(), _Key) != StatKeys().end();
}

bool GameSystem::IsFeatureKey(std::string_view _Key) {
    return std::find(FeatureKeys().begin(), FeatureKeys().end(), _Key) != FeatureKeys().end();
}

std::string GameSystem::StatKeyList() {
    std::string list;
    const std::vector<std::string>& keys = StatKeys();
    // The first test wins for a single key, which therefore gets no separator. Three keys A, B and
    // C give "A, B or C".
    for (std::size_t i = 0; i < keys.size(); ++i)
        list += (i == 0 ? "" : i + 1 == keys.size() ? " or " : ", ") + keys[i];
    return list;
}

void GameSystem::ApplyCardStats(GameObject* _Object, const CardData* _Card, bool _IsPlayer) {
    if (!_Object || !_Card) return;
    const int level = _IsPlayer ? _Card->GetLevel() : _Card->GetAILevel();
    // The list is copied: a component may add components while it takes a stat.
    std::vector<IStatModifier*> modifiers;
    for (const auto& component : _Object->Components()) {
        if (component->IsDestroyed()) continue;
        // A cast across to an interface that Component does not derive from: it yields null for
        // components that take no stats.
        if (auto* modifier = dynamic_cast<IStatModifier*>(component.get())) modifiers.push_back(modifier);
    }
    for (IStatModifier* modifier : modifiers)
        for (const CardStat& stat : _Card->m_Stats)
            if (stat.m_SendToUnit)
                modifier->ApplyStatModifier(stat.m_Key, stat.GetValue(level), ModifierType::OVERRIDE);
}

// A multiplier is shown as its distance from 1: 1.25 becomes 0.25, then 25, and reads "+25%" with
// the sign and no decimals. _IsMultiplier has no effect unless _ToPercent is set.
std::string GameSystem::GetFormatedStatValue(float _Value, bool _ToPercent, bool _IsMultiplier,
                                             int _DigitCount, bool _DisplaySign) {
    float value = _Value;
    if (_ToPercent) {
        if (_IsMultiplier) value -= 1.f;
        value *= 100.f;
    }
    // Without the sign only the size of the change is shown: a multiplier of 0.8 gives "20%", not
    // "-20%".
    if (!_DisplaySign) value = std::fabs(value);
    const int digits = _DigitCount < 0 ? 0 : _DigitCount;
    // This first call only measures; the length it returns leaves out the terminator. The second
    // call gets one more byte for it, which falls on the string's own terminator.
    const int length = std::snprintf(nullptr, 0, "%.*f", digits, static_cast<double>(value));
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", digits, static_cast<double>(value));
    // snprintf already writes the minus, so only the plus is added by hand. Zero gets none.
    if (_DisplaySign && value > 0.f) text = "+" + text;
    if (_ToPercent) text += "%";
    return text;
}
