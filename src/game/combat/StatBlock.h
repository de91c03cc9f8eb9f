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
        : m_AcceptedStats(std::move(_AcceptedStats)), m_HonouredFeatures(std::move(_HonouredFeatures)),
          m_Values(m_AcceptedStats.size(), nullptr) {}
    // A copy finds its stats in its own tables.
    StatBlock(const StatBlock& _Other);
    StatBlock& operator=(const StatBlock& _Other);

    bool AcceptsStat(std::string_view _Key) const;
    const std::vector<std::string>& AcceptedStats() const { return m_AcceptedStats; }
    const std::vector<std::string>& HonouredFeatures() const { return m_HonouredFeatures; }
    bool HonoursFeature(std::string_view _Key) const;

    // 0 for a stat never set.
    float GetStat(std::string_view _Key) const { return GameSystem::GetStat(m_Stats, _Key); }
    // Any key: the owner decides what it accepts (and by which rule) before calling.
    void ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier,
                           bool _HasRange = false, float _MinRange = 0.f, float _MaxRange = 0.f);

    // A stat the block takes, found once when its owner is set up: the reads and writes of every
    // frame and every hit (wear, damage, the life bar) then go straight to the value, by the same
    // rules as by name.
    struct Slot {
        int index = -1; // none: a key the block does not take
    };
    Slot Resolve(std::string_view _Key) const;
    // 0 for none, or a stat never set.
    float GetStat(Slot _Slot) const {
        const float* value = _Slot.index >= 0 ? m_Values[static_cast<std::size_t>(_Slot.index)] : nullptr;
        return value ? *value : 0.f;
    }
    // Nothing for none.
    void ApplyStatModifier(Slot _Slot, float _Value, ModifierType _Modifier, bool _HasRange = false,
                           float _MinRange = 0.f, float _MaxRange = 0.f);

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
    // Points m_Values at the accepted stats present in m_Stats.
    void Relink();

    std::vector<std::string> m_AcceptedStats;
    std::vector<std::string> m_HonouredFeatures;
    StatTable m_Stats;
    FeatureTable m_Features;
    // Per accepted stat, its value in m_Stats once it is there (a map's values never move, and
    // stats are never removed), else null.
    std::vector<float*> m_Values;
};
