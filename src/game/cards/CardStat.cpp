#include "game/cards/CardStat.h"

#include <cmath>

#include "engine/platform/AssetReader.h"
#include "game/combat/GameSystem.h"
#include "game/core/AssetLimits.h"

float CardStat::GetValue(int _Level) const {
    return m_BaseValue * std::pow(m_LevelPercent, static_cast<float>(_Level));
}

CardStat CardStat::FromAsset(const AssetReader& _Reader, int _MaxLevel) {
    CardStat s;
    s.m_Key = _Reader.String("m_Key");
    s.m_IsDisplayed = _Reader.Bool("m_IsDisplayed");
    s.m_SendToUnit = _Reader.Bool("m_SendToUnit");
    if (s.m_Key.empty() && _Reader.Has("m_Key"))
        _Reader.Fail("m_Key", "empty stat key");
    else if (s.m_SendToUnit && !s.m_Key.empty() && !GameSystem::IsStatKey(s.m_Key))
        // A key no component takes is dropped on the way to the unit without a word.
        _Reader.Fail("m_Key",
                     (GameSystem::IsFeatureKey(s.m_Key) ? "\"" + s.m_Key + "\" is a feature, not a stat"
                                                        : "unknown stat \"" + s.m_Key + "\"") +
                         " (the unit takes " + GameSystem::StatKeyList() + ")");
    s.m_DisplayName = _Reader.String("m_DisplayName");
    s.m_DisplaySuffix = _Reader.OptionalString("m_DisplaySuffix").value_or("");
    s.m_Icon = Sprite(_Reader.OptionalString("m_Icon").value_or(""));
    // Every stat is an amount of life, wear or damage: a negative one would turn a hit into a heal.
    s.m_BaseValue = _Reader.FloatAtLeast("m_BaseValue", 0.f, s.m_BaseValue);
    // A stat may shrink with the levels (wear), never flip its sign or vanish.
    s.m_LevelPercent =
        AssetLimits::PositiveUpTo(_Reader, "m_LevelPercent", c_MaxLevelPercent, s.m_LevelPercent);
    if (_MaxLevel >= 1 && !std::isfinite(s.GetValue(_MaxLevel - 1)))
        _Reader.Fail("m_BaseValue", "grown by m_LevelPercent to the last level, passes the float range");
    return s;
}
