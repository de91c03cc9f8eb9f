#include "game/fx/SelfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SelfDestroy::Awake() {
    m_CreatedAt = Time::timeAsDouble();
}

void SelfDestroy::Start() {
    // A reused copy starts again and books its new removal; the booking of its last life held a
    // handle that no longer reaches it. A delay already over goes at once.
    const double left = static_cast<double>(m_Tuning.m_Delay) - (Time::timeAsDouble() - m_CreatedAt);
    Object::Destroy(GetGameObject(), static_cast<float>(left));
}
