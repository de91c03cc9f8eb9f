#pragma once
// EnergyManager: the energy both sides pay their cards with. Each side starts a match with 5 and
// gains a unit every 1.5 s of game time (twice as fast in extra time) up to 10; every change is
// announced with the side's new value. Only the player's energy is shown: the manager builds the
// HUD's gauge on entering GAME and shows the energy and the unit on its way every frame.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/core/GamePhase.h"
#include "game/core/SingletonMB.h"

// Settings/Energy.json.
struct EnergyManagerTuning {
    // The energy icon shown beside every card cost.
    Sprite m_EnergySprite{"icon_energy"};
};

class CardBoardView;

class EnergyManager final : public SingletonMB<EnergyManager> {
public:
    EnergyManagerTuning m_Tuning;
    // Handed in by the scene's builder, required: the HUD's gauge the player's energy is shown on.
    Ref<CardBoardView> m_Board;

    // The side's new energy, after every change.
    Event<int> onPlayerEnergyChanged;
    Event<int> onEnemyEnergyChanged;

    int GetPlayerEnergy() const { return m_PlayerEnergy; }
    int GetEnemyEnergy() const { return m_EnemyEnergy; }
    // Progress toward the side's next unit, 0..1.
    float GetPlayerProgress() const { return m_PlayerProgress; }
    float GetEnemyProgress() const { return m_EnemyProgress; }
    // The partial cell of the player's gauge this frame: the progress while below the cap, else 0.
    float GetPlayerEnergyFill() const { return m_PlayerFill; }

    // The value moves by the amount, kept within 0..10, and the side's event is raised.
    void SpendPlayerEnergy(int _Amount);
    void SpendEnemyEnergy(int _Amount);
    void EarnPlayerEnergy(int _Amount);
    void EarnEnemyEnergy(int _Amount);

    // How fast both sides refill: 1 normally, 2 in extra time.
    void SetEnergyGenMult(float _EnergyGenMult) { m_EnergyGenMult = _EnergyGenMult; }
    float GetEnergyGenMult() const { return m_EnergyGenMult; }
    const Sprite& GetEnergyIcon() const { return m_Tuning.m_EnergySprite; }
    // The refill runs: from the start of play until the scene is reloaded.
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGamePhaseChanged(GamePhase _OldPhase, GamePhase _NewPhase);
    static void SetEnergy(int& _Energy, int _Value, Event<int>& _Changed);
    // One frame of refill for a side below the cap.
    static void Refill(int& _Energy, float& _Progress, Event<int>& _Changed, float _Step);

    bool m_IsPlaying = false;
    int m_PlayerEnergy = 0;
    float m_PlayerProgress = 0.f;
    float m_PlayerFill = 0.f;
    int m_EnemyEnergy = 0;
    float m_EnemyProgress = 0.f;
    float m_EnergyGenMult = 1.f;
};
