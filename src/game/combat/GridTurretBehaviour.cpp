/*
 * Holds what timed behaviours share: the playing flag tied to the match's end, the side's aim and
 * the fire-rate read. A subclass calls BeginPlaying before starting its loop, since the loop tests
 * the flag.
 */
#include "game/combat/GridTurretBehaviour.h"

#include "game/combat/Firerate.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"

LayerMask GridTurretBehaviour::OpposingMask(bool _IsPlayer) {
    // Layers are indices, while the mask wants one bit per layer.
    return LayerMask(1 << (_IsPlayer ? GameLayers::c_Enemy : GameLayers::c_Player));
}

Vec3 GridTurretBehaviour::Forward(bool _IsPlayer) {
    return _IsPlayer ? Vec3(0.f, 1.f, 0.f) : Vec3(0.f, -1.f, 0.f);
}

// On false, _Period is left untouched and the callers end their loop.
bool GridTurretBehaviour::ReadPeriod(const Ref<Firerate>& _Firerate, float& _Period) {
    const Firerate* firerate = _Firerate.Get();
    if (!firerate) return false;
    _Period = firerate->GetValue();
    return true;
}

void GridTurretBehaviour::BeginPlaying() {
    m_IsPlaying = true;
    // A repeated call sets the flag again without subscribing twice.
    if (m_IsSubscribed) return;
    m_Battle.m_Game->onGameFinished.Subscribe(this, &GridTurretBehaviour::OnGameFinished);
    m_IsSubscribed = true;
}

void GridTurretBehaviour::OnGameFinished(bool) {
    m_IsPlaying = false;
}

void GridTurretBehaviour::OnDestroy() {
    if (!m_IsSubscribed) return;
    // The game may have gone first, with the scene.
    if (GameManager* game = m_Battle.m_Game.Get())
        game->onGameFinished.Unsubscribe(this, &GridTurretBehaviour::OnGameFinished);
    m_IsSubscribed = false;
}
