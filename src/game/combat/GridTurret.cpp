#include "game/combat/GridTurret.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cards/CardManager.h"
#include "game/cards/EnergyManager.h"
#include "game/core/GameManager.h"
#include "game/core/HandedIn.h"
#include "game/fx/GameAudio.h"
#include "game/grid/GridManager.h"

void GridTurret::Awake() {
    // The behaviour works with the same managers: the turret asks for all of them at once.
    m_IsWired =
        HandedIn::Check(*this, m_Battle.m_Game, m_Battle.m_Cards, m_Battle.m_Grids, m_Battle.m_Energy);
    if (!m_IsWired) return;
    m_Battle.m_Game->onGameFinished.Subscribe(this, &GridTurret::OnGameFinished);
    m_IsSubscribed = true;
}

void GridTurret::OnDestroy() {
    if (!m_IsSubscribed) return;
    // The game may have gone first, with the scene.
    if (GameManager* game = m_Battle.m_Game.Get())
        game->onGameFinished.Unsubscribe(this, &GridTurret::OnGameFinished);
    m_IsSubscribed = false;
}

void GridTurret::Start() {
    if (!m_IsWired) return;
    if (GridTurretBehaviour* behaviour = m_Behaviour.Get()) {
        behaviour->m_Battle = m_Battle;
        behaviour->Play(this);
    }
}

void GridTurret::SetLevel(const std::string& _LevelStr) {
    if (Life* life = m_Life.Get()) life->SetLevel(_LevelStr);
}

void GridTurret::Update() {
    if (!m_IsPlaying || !m_IsAlive) return;
    Life* life = m_Life.Get();
    if (!life) return;
    // Wear is neither a hit (no hit animation) nor reflected by a mirror wall.
    life->TakeDamage(m_StatBlock.GetStat(m_LifeDepletionSlot) * Time::deltaTime());
    if (!life->IsAlive()) {
        GameAudio::PlayAt(GameSounds::c_TurretWear, m_IsPlayer, GetTransform()->GetPosition());
        Die();
    }
}

void GridTurret::TakeDamage(float _Damage) {
    if (!m_IsPlaying || !m_IsAlive) return;
    Life* life = m_Life.Get();
    if (!life) return;
    life->TakeDamage(_Damage);
    if (!life->IsAlive()) {
        GameAudio::PlayAt(GameSounds::c_TurretDeath, m_IsPlayer, GetTransform()->GetPosition());
        Die();
        return;
    }
    GameAudio::PlayAt(GameSounds::c_TurretHit, m_IsPlayer, GetTransform()->GetPosition());
    if (Animator* animator = m_Animator.Get()) animator->SetTrigger(m_HitTrigger);
}

void GridTurret::Heal(float _Amount) {
    if (!m_IsPlaying || !m_IsAlive) return;
    if (Life* life = m_Life.Get()) life->Heal(_Amount);
}

void GridTurret::Die() {
    if (!m_IsAlive) return;
    m_IsAlive = false;
    // The slots take a new card while the death animation plays.
    Detach();
    if (Life* life = m_Life.Get()) Object::Destroy(life);
    m_Life.Reset();
    if (GridTurretBehaviour* behaviour = m_Behaviour.Get()) Object::Destroy(behaviour);
    m_Behaviour.Reset();
    if (Animator* animator = m_Animator.Get()) animator->SetTrigger(m_DeathTrigger);
    StartTask(RemoveAfterDeath());
}

TimedTask GridTurret::RemoveAfterDeath() {
    co_await WaitForSeconds(c_DestroyDelayAfterDeath);
    Object::Destroy(GetGameObject());
}

void GridTurret::OnGameFinished(bool _HasPlayerWon) {
    m_IsPlaying = false;
    // A turret already dying finishes its death: it neither cheers nor droops.
    if (!m_IsAlive) return;
    const std::string& state = _HasPlayerWon == m_IsPlayer ? m_WinState : m_LoseState;
    if (state.empty()) return;
    if (Animator* animator = m_Animator.Get()) animator->Play(state);
}
