#pragma once
// AIManager: the opponent's director. Between matches it keeps the three balancing levels that
// make the opponent follow the player's strength: the enemy level (how far the enemy's level sits
// from the player's), the card level (how strong the enemy deck's cards are) and the behaviour
// level (how quick and sharp the enemy plays). Each lives in the store and moves after every match
// the player wins or loses, once the player is past the grace period of the first wins.
//
// For a match it has the enemy deck dealt when the enemy is loaded.
#include <string>

#include "engine/math/Vec2.h"
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"

class AIManager final : public SingletonMB<AIManager> {
public:
    // One persisted difficulty dial, stored as a float under "BalancingLevel_" + m_SaveKey.
    struct BalancingLevel {
        std::string m_SaveKey;
        float m_DefaultValue = 0.5f; // while nothing is stored, and what a reset stores
        Vec2 m_LevelRange{0.f, 1.f}; // x = lowest, y = highest
        float m_WinOffset = 0.f;     // added after a match the player won
        float m_LoseOffset = 0.f;    // added after a match the player lost

        // The stored value kept within the range; the default, as it is, while nothing is stored.
        float GetLevel() const;
        void AddWinOffset();
        void AddLoseOffset();
        void ResetLevel();

    private:
        void Save(float _Level) const;
    };

    // Settings/AI.json.
    struct Tuning {
        BalancingLevel m_EnemyLevel{"EnemyLevel", 0.5f, {0.2f, 0.8f}, 0.05f, -0.05f};
        BalancingLevel m_CardLevel{"CardLevel", 0.4f, {0.1f, 0.9f}, 0.05f, -0.05f};
        BalancingLevel m_BehaviourLevel{"BehaviourLevel", 0.4f, {0.f, 1.f}, 0.05f, -0.05f};
        // Wins before the balancing levels start to move.
        int m_WinStreakGracePeriod = 3;
    };
    Tuning m_Tuning;

    AIManager() { m_NeedsUpdate = false; }

    const BalancingLevel& GetEnemyLevel() const { return m_Tuning.m_EnemyLevel; }
    const BalancingLevel& GetCardLevel() const { return m_Tuning.m_CardLevel; }
    const BalancingLevel& GetBehaviourLevel() const { return m_Tuning.m_BehaviourLevel; }
    bool IsWinStreakGracePeriod() const { return m_IsWinStreakGracePeriod; }

    // Back to the defaults, after a league promotion.
    void ResetBalancingLevels();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase);
    void OnLoadEnemy();

    bool m_IsWinStreakGracePeriod = false;
    bool m_IsSubscribedToGame = false;
};
