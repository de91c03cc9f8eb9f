#include "game/combat/Unit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/combat/ILife.h"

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
    if (IsTimedOut()) {
        Hit();
        return true;
    }
    return false;
}
