#include "game/combat/Unit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/combat/ILife.h"
#include "game/fx/GameAudio.h"

bool Unit::Fly(float _Step) {
    Transform* t = GetTransform();
    const Vec3 position = t->GetPosition();
    RaycastHit hit;
    if (Physics::Raycast(position, m_Direction, hit, _Step, m_Mask)) {
        ILife* life = FindLife(hit.GetGameObject());
        if (life && life->IsAlive()) life->TakeDamage(m_Damage);
        Hit();
        return true;
    }
    t->SetPosition(position + m_Direction * _Step);
    // A player's unit walks up the board, the opponent's down.
    GameAudio::OnUnitWalked(m_Direction.y > 0.f, t->GetPosition(), m_Walked, _Step);
    m_Walked += _Step;
    if (IsTimedOut()) {
        Hit();
        return true;
    }
    return false;
}

void Unit::OnReuse() {
    Projectile::OnReuse();
    m_Walked = 0.f;
}
