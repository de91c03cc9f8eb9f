#include "game/combat/StatBlock.h"

#include <algorithm>

bool StatBlock::AcceptsStat(std::string_view _Key) const {
    return std::find(m_AcceptedStats.begin(), m_AcceptedStats.end(), _Key) != m_AcceptedStats.end();
}

bool StatBlock::HonoursFeature(std::string_view _Key) const {
    return std::find(m_HonouredFeatures.begin(), m_HonouredFeatures.end(), _Key) != m_HonouredFeatures.end();
}

StatBlock::StatBlock(const StatBlock& _Other)
    : m_AcceptedStats(_Other.m_AcceptedStats), m_HonouredFeatures(_Other.m_HonouredFeatures),
      m_Stats(_Other.m_Stats), m_Features(_Other.m_Features) {
    Relink();
}

StatBlock& StatBlock::operator=(const StatBlock& _Other) {
    if (this == &_Other) return *this;
    m_AcceptedStats = _Other.m_AcceptedStats;
    m_HonouredFeatures = _Other.m_HonouredFeatures;
    m_Stats = _Other.m_Stats;
    m_Features = _Other.m_Features;
    Relink();
    return *this;
}

void StatBlock::Relink() {
    m_Values.assign(m_AcceptedStats.size(), nullptr);
    if (!m_Stats) return;
    for (std::size_t i = 0; i < m_AcceptedStats.size(); ++i)
        if (auto it = m_Stats->find(m_AcceptedStats[i]); it != m_Stats->end()) m_Values[i] = &it->second;
}

void StatBlock::ApplyStatModifier(const std::string& _Key, float _Value, ModifierType _Modifier,
                                  bool _HasRange, float _MinRange, float _MaxRange) {
    GameSystem::ApplyStatModifier(m_Stats, _Key, _Value, _Modifier, _HasRange, _MinRange, _MaxRange);
    // The first write of an accepted stat creates it: its slot finds it from now on.
    if (const Slot slot = Resolve(_Key); slot.index >= 0 && !m_Values[static_cast<std::size_t>(slot.index)])
        if (auto it = m_Stats->find(_Key); it != m_Stats->end())
            m_Values[static_cast<std::size_t>(slot.index)] = &it->second;
}

StatBlock::Slot StatBlock::Resolve(std::string_view _Key) const {
    for (std::size_t i = 0; i < m_AcceptedStats.size(); ++i)
        if (m_AcceptedStats[i] == _Key) return Slot{static_cast<int>(i)};
    return Slot{};
}

void StatBlock::ApplyStatModifier(Slot _Slot, float _Value, ModifierType _Modifier, bool _HasRange,
                                  float _MinRange, float _MaxRange) {
    if (_Slot.index < 0) return;
    const auto i = static_cast<std::size_t>(_Slot.index);
    if (float* value = m_Values[i])
        GameSystem::ModifyStat(*value, m_AcceptedStats[i], _Value, _Modifier, _HasRange, _MinRange,
                               _MaxRange);
    else
        ApplyStatModifier(m_AcceptedStats[i], _Value, _Modifier, _HasRange, _MinRange, _MaxRange);
}
