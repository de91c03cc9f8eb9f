#include "game/cards/ShardableData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/SaveManager.h"

namespace {
int ClampToInt(std::int64_t _Value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(_Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

int ShardableData::GetLevel() const {
    const int maxLevel = GetMaxLevel();
    return SaveManager::GetShardableLevel(m_Key, maxLevel >= 1 ? maxLevel - 1 : c_LastLevel);
}

void ShardableData::SetLevel(int _Level) {
    SaveManager::SetShardableLevel(m_Key, _Level);
}

int ShardableData::GetShardCount() const {
    return SaveManager::GetShardableShardCount(m_Key);
}

void ShardableData::SetShardCount(int _ShardCount) {
    SaveManager::SetShardableShardCount(m_Key, _ShardCount);
}

int ShardableData::GetShardGoal(int _Level) const {
    // An empty scripted list is refused by the asset loader; should one get here anyway the
    // formula stands in rather than reading past the list.
    if (m_HasScriptedGoals && !m_ScriptedGoals.empty()) {
        const int last = static_cast<int>(m_ScriptedGoals.size()) - 1;
        return m_ScriptedGoals[static_cast<std::size_t>(std::clamp(_Level, 0, last))];
    }
    const int goal = ClampToInt(static_cast<std::int64_t>(m_BaseShardGoal) +
                                static_cast<std::int64_t>(_Level) * m_ShardGoalIncrement);
    if (m_MaxShardGoal == -1) return goal;
    if (goal < 0) return 0;
    return goal > m_MaxShardGoal ? m_MaxShardGoal : goal;
}

int ShardableData::GetShardGoal() const {
    return GetShardGoal(GetLevel());
}

bool ShardableData::IsUpgradable() const {
    return GetShardCount() >= GetShardGoal();
}

bool ShardableData::IsMax() const {
    const int maxLevel = GetMaxLevel();
    if (maxLevel == -1) return false;
    return GetLevel() >= maxLevel - 1;
}

void ShardableData::LevelUp() {
    // At the last level there is no level to pay for: the shards stay where they are.
    if (IsMax()) return;
    const int level = GetLevel();
    SetShardCount(ClampToInt(static_cast<std::int64_t>(GetShardCount()) - GetShardGoal(level)));
    SetLevel(level >= c_LastLevel ? level : level + 1);
}

bool ShardableData::CanGiveShards(int _Amount, int& _MaxAmount) const {
    const int maxLevel = GetMaxLevel();
    if (maxLevel == -1) {
        _MaxAmount = 0;
        return false;
    }
    // Sums in 64 bits: goals are designer ints and a long list of large goals must not wrap.
    std::int64_t total = 0;
    for (int level = GetLevel(); level <= maxLevel - 2; ++level)
        total += GetShardGoal(level);
    const std::int64_t held = GetShardCount();
    if (static_cast<std::int64_t>(_Amount) + held <= total) {
        _MaxAmount = _Amount;
        return true;
    }
    _MaxAmount = ClampToInt(total - held);
    return false;
}
