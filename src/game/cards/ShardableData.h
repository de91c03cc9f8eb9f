#pragma once
// ShardableData: an item that levels up with shards (every card). The asset holds the designer
// rules for its shard goals; its level and shard count live in the persistent store under m_Key
// and are read and written there on every call, never cached.
#include <limits>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

class ShardableData {
public:
    virtual ~ShardableData() = default;

    std::string m_Key;
    Sprite m_Icon; // coloured icon, shown once unlocked
    int m_BaseShardGoal = 1;
    int m_ShardGoalIncrement = 0;
    int m_MaxShardGoal = -1; // -1: no cap
    bool m_HasScriptedGoals = false;
    std::vector<int> m_ScriptedGoals;

    // Whether _Amount more shards still fit below the maximum level; _MaxAmount says how many do.
    virtual bool CanGiveShards(int _Amount, int& _MaxAmount) const;
    virtual bool IsUnlocked() const = 0;
    // Its name in the player's language.
    virtual std::string DisplayName() const = 0;
    virtual void Unlock() = 0;
    // Enough shards for the current goal. The maximum level is not looked at: callers that must
    // not offer an upgrade there test IsMax.
    virtual bool IsUpgradable() const;
    virtual void SetLevel(int _Level);
    // Pays the current goal from the shard count (the surplus carries over) and adds a level.
    // Callers check IsUpgradable first. At the last level it does nothing.
    virtual void LevelUp();

    void SetShardCount(int _ShardCount);
    int GetShardCount() const;
    int GetShardGoal(int _Level) const;
    int GetShardGoal() const;
    // The stored level, kept within 0 .. GetMaxLevel() - 1 (from 0 up without a maximum): a store
    // edited by hand or written by an older build must not give a card more levels than it has.
    int GetLevel() const;
    // The last level of a card without a maximum: the level shown is one more, still an int.
    static constexpr int c_LastLevel = std::numeric_limits<int>::max() - 1;
    bool IsMax() const;

protected:
    // Levels run 0 .. GetMaxLevel() - 1; -1 means no maximum.
    virtual int GetMaxLevel() const = 0;
};
