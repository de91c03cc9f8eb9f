#include "game/combat/StatBlock.h"

#include <algorithm>

bool StatBlock::AcceptsStat(std::string_view _Key) const {
    return std::find(m_AcceptedStats.begin(), m_AcceptedStats.end(), _Key) != m_AcceptedStats.end();
}

bool StatBlock::HonoursFeature(std::string_view _Key) const {
    return std::find(m_HonouredFeatures.begin(), m_HonouredFeatures.end(), _Key) != m_HonouredFeatures.end();
}
