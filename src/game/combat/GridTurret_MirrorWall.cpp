/*
 * Fires the reflected bullet first and then lets the base class take the full damage: a hit of 10
 * at factor 0.5 sends back 5 and still costs the wall 10.
 */
#include "game/combat/GridTurret_MirrorWall.h"

#include "engine/core/Transform.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/fx/GameAudio.h"

void GridTurret_MirrorWall::Awake() {
    GridTurret::Awake();
    // m_IsPlayer must be set before the wall wakes.
    m_Mask = GridTurretBehaviour::OpposingMask(m_IsPlayer);
}

void GridTurret_MirrorWall::TakeDamage(float _Damage) {
    const GameObject* spot = m_BulletSpot.Get();
    const Vec3 from = (spot ? spot->GetTransform() : GetTransform())->GetPosition();
    GameAudio::PlayAt(GameSounds::c_MirrorReflect, m_IsPlayer, from);
    if (Bullet* bullet = Instantiate(m_BulletTemplate, from)) {
        bullet->m_Game = m_Battle.m_Game;
        bullet->Play(m_Tuning.m_DamageFactor * _Damage, GridTurretBehaviour::Forward(m_IsPlayer), m_Mask);
    }
    GridTurret::TakeDamage(_Damage);
}
