/*
 * Moves a shot one step at a time, with Play supplying the side limit that Fly tests first. A true
 * result from Fly means the shot has ended through Hit.
 */
#include "game/combat/Bullet.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/combat/ILife.h"
#include "game/core/GameManager.h"

void Bullet::Play(float _Damage, Vec3 _Direction, LayerMask _Mask) {
    Projectile::Play(_Damage, _Direction, _Mask);
    // Handed no match (which Play has just said), nothing limits the flight sideways.
    const GameManager* game = m_Game.Get();
    m_XSideLimit = game ? game->GetXSideLimit() : std::numeric_limits<float>::max();
}

void Bullet::OnReuse() {
    Projectile::OnReuse();
    // Play must follow before the next flight: with a limit of 0, a bullet at x = 0.5 would end at
    // once.
    m_XSideLimit = 0.f;
}

bool Bullet::Fly(float _Step) {
    Transform* t = GetTransform();
    const Vec3 position = t->GetPosition();
    if (position.x < -m_XSideLimit || position.x > m_XSideLimit) {
        Hit();
        return true;
    }
    RaycastHit hit;
    // The ray is as long as the step, so a fast bullet cannot jump over a thin target.
    if (Physics::Raycast(position, m_Direction, hit, _Step, m_Mask)) {
        ILife* life = FindLife(hit.GetGameObject());
        if (life && life->IsAlive()) {
            life->TakeDamage(m_Damage);
            Hit();
            return true;
        }
    }
    t->SetPosition(position + m_Direction * _Step);
    if (IsTimedOut()) {
        Hit();
        return true;
    }
    return false;
}
