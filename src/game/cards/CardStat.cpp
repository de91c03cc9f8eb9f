#include "game/cards/CardStat.h"

#include <cmath>

float CardStat::GetValue(int _Level) const {
    return m_BaseValue * std::pow(m_LevelPercent, static_cast<float>(_Level));
}
