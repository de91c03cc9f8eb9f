#include "game/fx/SelfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SelfDestroy::Awake() {
    m_CreatedAt = Time::timeAsDouble();
}

void SelfDestroy::Start() {
    // A reused copy starts again and books its new removal; the booking of its last life held a
    // handle that no longer reaches it. A delay already over goes at once. The frame that lands
    // exactly on the delay keeps the object: it goes once more than the delay has passed.
    Object::DestroyOncePast(GetGameObject(), m_CreatedAt + static_cast<double>(m_Tuning.m_Delay));
}
