/*
 * Compounds a stat per level: 100 at 1.1 gives about 121 at level 2.
 */
#include "game/cards/CardStat.h"

#include "engine/platform/Texts.h"

#include <cmath>

float CardStat::GetValue(int _Level) const {
    return m_BaseValue * std::pow(m_LevelPercent, static_cast<float>(_Level));
}

std::string CardStat::DisplayName() const {
    return Texts::Get(m_NameKey);
}
