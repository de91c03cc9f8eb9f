#pragma once
// AIManager: the opponent's director. Between matches it keeps the three balancing levels that
// make the opponent follow the player's strength: the enemy level (how far the enemy's level sits
// from the player's), the card level (how strong the enemy deck's cards are) and the behaviour
// level (how quick and sharp the enemy plays). Each lives in the store and moves after every match
// the player wins or loses, once the player is past the grace period of the first wins.
//
// For a match it picks a profile, has the enemy deck composed from it, opens with one of the
// profile's openers, then runs one behaviour at a time from a queue: the player's cards and the
// enemy base's low life become events that the profile's reactions answer, and base and fallback
// behaviours fill the idle time. It turns a behaviour's choice into an entity or a spell.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "game/ai/AIBehaviour.h"
#include "game/ai/AIConstraints.h"
#include "game/ai/AIEvent.h"
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"

class AIProfileData;
class CardData;
class CardManager;
class EnergyManager;
class GameManager;
class GridEntity;
class GridManager;
class Life;
struct MatchOutcome;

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
        BalancingLevel m_EnemyLevel{"EnemyLevel", 0.5f, {0.f, 1.f}, 0.1f, -0.1f};
        BalancingLevel m_CardLevel{"CardLevel", 0.5f, {0.f, 1.f}, 0.1f, -0.1f};
        BalancingLevel m_BehaviourLevel{"BehaviourLevel", 0.5f, {0.f, 1.f}, 0.1f, -0.1f};
        // Wins before the balancing levels start to move.
        int m_WinStreakGracePeriod = 3;
        // Idle seconds of game time after which a base behaviour starts.
        float m_BaseBehaviourDelay = 2.f;
        // Enemy base life share below which the opponent is told its base is low.
        float m_LowLifeThreshold = 0.35f;
        // Ranges of the shortest and the longest behaviour delay, seconds.
        Vec2 m_MinDelayRange{0.5f, 1.f};
        Vec2 m_MaxDelayRange{2.f, 3.5f};
    };
    Tuning m_Tuning;
    // Every profile of the run, in file-name order, handed in by the builder: those this match may
    // use are picked from them as the director wakes.
    std::vector<const AIProfileData*> m_ProfileAssets;
    // Handed in by the scene's builder, all required: the match it plays (its start, its end,
    // the enemy's level and base), the cards it deals the enemy and plays, the enemy's energy and
    // the grids its behaviours, openers and reactions read through it.
    Ref<GameManager> m_Game;
    Ref<CardManager> m_Cards;
    Ref<EnergyManager> m_Energy;
    Ref<GridManager> m_Grids;

    AIManager() = default;

    const BalancingLevel& GetEnemyLevel() const { return m_Tuning.m_EnemyLevel; }
    const BalancingLevel& GetCardLevel() const { return m_Tuning.m_CardLevel; }
    const BalancingLevel& GetBehaviourLevel() const { return m_Tuning.m_BehaviourLevel; }
    bool IsWinStreakGracePeriod() const { return m_IsWinStreakGracePeriod; }

    // The profiles this match may use, from those given (in order): the banned ones are left out
    // during the grace period. When that leaves none, every given profile is offered (with one
    // warning); with none given the opponent only waits.
    void SetProfiles(const std::vector<const AIProfileData*>& _Profiles);
    const std::vector<const AIProfileData*>& GetProfiles() const { return m_Profiles; }
    const AIProfileData* GetSelectedProfile() const { return m_SelectedProfile; }

    // A behaviour copy from an opener, a reaction or the director: played now when none runs,
    // else queued. Destroyed unplayed when no match runs.
    void AddBehaviour(AIBehaviour* _Behaviour);
    // A copy of _Template with _Constraints, added.
    void AddBehaviourCopy(const Template<AIBehaviour>& _Template, AIConstraints _Constraints);
    // Puts a behaviour's decision on the board and pays for it.
    void PlayChoice(const AICardChoice& _Choice);
    // A behaviour delay for the level (0..1): the longest at 0, the shortest at 1, both doubled
    // before the player's first win.
    float PickDelay(float _AILevel) const;
    // Back to the defaults, after a league promotion.
    void ResetBalancingLevels();

    bool IsPlaying() const { return m_IsPlaying; }
    bool IsPlayingBehaviour() const { return m_IsPlayingBehaviour; }
    const AIBehaviour* GetCurrentBehaviour() const { return m_CurrentBehaviour.Get(); }
    std::size_t GetQueuedBehaviourCount() const { return m_Behaviours.size(); }
    std::size_t GetQueuedEventCount() const { return m_Events.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase);
    void OnLoadEnemy();
    void OnGameStarted();
    void OnGameFinished(bool _HasPlayerWon);
    // The balancing levels follow the result, once the grace period is over.
    void OnMatchEnded(const MatchOutcome& _Outcome);
    void OnPlayerCardPlayed(CardData* _Card, Vec2i _Coords, GridEntity* _Entity);
    void OnEnemyLifeChanged(Life* _Life);

    void PlayOpener();
    void AddBaseBehaviour();
    void AddFallbackBehaviour();
    void PlayBehaviour(AIBehaviour* _Behaviour);
    void OnBehaviourEnded(const AIBehaviour* _Behaviour);
    void AddEvent(std::unique_ptr<AIEvent> _Event);
    void CheckEvents();
    void Unsubscribe();

    std::vector<const AIProfileData*> m_Profiles;
    std::deque<std::unique_ptr<AIEvent>> m_Events;
    Ref<AIBehaviour> m_CurrentBehaviour;
    std::deque<Ref<AIBehaviour>> m_Behaviours;
    bool m_IsPlaying = false;
    bool m_IsWinStreakGracePeriod = false;
    const AIProfileData* m_SelectedProfile = nullptr;
    float m_LastBehaviourTime = 0.f;
    bool m_IsPlayingBehaviour = false;
    bool m_IsEnemyLowLife = false;
    int m_FallbackIndex = 0;

    bool m_IsSubscribedToGame = false;
    bool m_IsSubscribedToCards = false;
    Ref<Life> m_EnemyLife;
};
