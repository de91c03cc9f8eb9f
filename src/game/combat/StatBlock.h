#pragma once
// StatBlock: the stats (named floats: life, damage, depletion) and features (effects registered
// by neighbours, several sources per key, read through a filter) of one combat component, with
// the keys that component takes. A card's stats are sent to every component of a placed object
// alike; each block keeps only the stats and features its component uses.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/GameSystem.h"

class StatBlock final {
public:
    // A block that takes nothing.
    StatBlock() = default;
    // Vectors rather than initializer lists, so that {{}, {feature}} names no stat and one
    // feature instead of being read as one list of two keys.
    explicit StatBlock(std::vector<std::string> _AcceptedStats,
                       std::vector<std::string> _HonouredFeatures = {})
        : m_AcceptedStats(std::move(_AcceptedStats)), m_HonouredFeatures(std::move(_HonouredFeatures)) {}

    bool AcceptsStat(std::string_view _Key) const;
    const std::vector<std::string>& AcceptedStats() const { return m_AcceptedStats; }
    const std::vector<std::string>& HonouredFeatures() const { return m_HonouredFeatures; }
    bool HonoursFeature(std::string_view _Key) const;

    // 0 for a stat never set.
    float GetStat(std::string_view _Key) const { return GameSystem::GetStat(m_Stats, _Key); }
    // Any key: the owner decides what it accepts (and by which rule) before calling.
    void ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier,
                           bool _HasRange = false, float _MinRange = 0.f, float _MaxRange = 0.f) {
        GameSystem::ApplyStatModifier(m_Stats, _Key, _Value, _Modifier, _HasRange, _MinRange, _MaxRange);
    }

    void RegisterFeature(const std::string& _Key, int _Identifier,
                         std::shared_ptr<std::vector<float>> _Params) {
        GameSystem::RegisterFeature(m_Features, _Key, _Identifier, std::move(_Params));
    }
    void UnregisterFeature(std::string_view _Key, int _Identifier) {
        GameSystem::UnregisterFeature(m_Features, _Key, _Identifier);
    }
    bool IsFeatureEnabled(std::string_view _Key) const {
        return GameSystem::IsFeatureEnabled(m_Features, _Key);
    }
    float GetFeatureParam(std::string_view _Key, int _ParamIndex, FeatureParamFilter _Filter) const {
        return GameSystem::GetFeatureParam(m_Features, _Key, _ParamIndex, _Filter);
    }

    // Absent until the first write.
    const StatTable& Stats() const { return m_Stats; }
    const FeatureTable& Features() const { return m_Features; }

private:
    std::vector<std::string> m_AcceptedStats;
    std::vector<std::string> m_HonouredFeatures;
    StatTable m_Stats;
    FeatureTable m_Features;
};
