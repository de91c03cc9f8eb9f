#pragma once
// GridTurret: every grid object a card puts on a grid. A grid entity with a life that wears away
// by itself ("LifeDepletion" points a second) and under enemy fire, and one behaviour that does
// its job. At death its slots are free at once, its life and behaviour go, the death animation
// plays and the object goes 2 seconds later. When the match ends it stops (no more wear, hits or
// heals) and plays its side's win or lose state.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Animator.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/combat/ILife.h"
#include "game/combat/IStatModifier.h"
#include "game/combat/Life.h"
#include "game/core/Constants.h"
#include "game/grid/GridEntity.h"

class GridTurret : public GridEntity, public ILife, public IStatModifier {
public:
    // Seconds of game time between the death and the removal of the object.
    static constexpr float c_DestroyDelayAfterDeath = 2.f;

    bool m_IsPlayer = true;
    // The template's own parts. A turret with an animator needs the hit and death triggers.
    Ref<Animator> m_Animator;
    std::string m_HitTrigger = "Hit";
    std::string m_DeathTrigger = "Death";
    // Played when the turret's side wins or loses; empty leaves the animator as it is.
    std::string m_WinState = "Win";
    std::string m_LoseState = "Lose";
    Ref<Life> m_Life;
    Ref<GridTurretBehaviour> m_Behaviour;

    // The level label of the life bar.
    void SetLevel(const std::string& _LevelStr) override;
    virtual void Die();

    bool IsAlive() const override { return m_IsAlive; }
    // Only while the match is on and the turret alive.
    void TakeDamage(float _Damage) override;
    void Heal(float _Amount) override;

    bool IsPlaying() const { return m_IsPlaying; }
    // Whether it was handed the whole battle context as it woke (it says so when not, and then
    // neither hears the match end nor starts its behaviour).
    bool IsWired() const { return m_IsWired; }
    // Keeps "LifeDepletion"; honours no feature.
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameFinished(bool _HasPlayerWon);
    TimedTask RemoveAfterDeath();

    bool m_IsPlaying = true;
    bool m_IsAlive = true;
    bool m_IsSubscribed = false;
    bool m_IsWired = false;
    StatBlock m_StatBlock{{Constants::c_StatLifeDepletion}};
    const StatBlock::Slot m_LifeDepletionSlot = m_StatBlock.Resolve(Constants::c_StatLifeDepletion);
};
