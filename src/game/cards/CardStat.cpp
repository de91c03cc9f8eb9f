#include "game/cards/CardStat.h"

#include <cmath>

#include "engine/platform/AssetReader.h"

float CardStat::GetValue(int _Level) const {
    return m_BaseValue * std::pow(m_LevelPercent, static_cast<float>(_Level));
}

CardStat CardStat::FromAsset(const AssetReader& _Reader) {
    CardStat s;
    s.m_Key = _Reader.String("m_Key");
    if (s.m_Key.empty() && _Reader.Has("m_Key")) _Reader.Fail("m_Key", "empty stat key");
    s.m_IsDisplayed = _Reader.Bool("m_IsDisplayed");
    s.m_SendToUnit = _Reader.Bool("m_SendToUnit");
    s.m_DisplayName = _Reader.String("m_DisplayName");
    s.m_DisplaySuffix = _Reader.OptionalString("m_DisplaySuffix").value_or("");
    s.m_Icon = Sprite(_Reader.OptionalString("m_Icon").value_or(""));
    s.m_BaseValue = _Reader.Float("m_BaseValue");
    s.m_LevelPercent = _Reader.Float("m_LevelPercent");
    return s;
}
