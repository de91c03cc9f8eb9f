/*
 * Lifts the object straight up, one step a frame, and destroys it at the end.
 */
#include "game/fx/BonusEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void BonusEffect::Play(Vec3 _FromPos) {
    StartTask(Rise(_FromPos));
}

TimedTask BonusEffect::Rise(Vec3 _FromPos) {
    const Vec3 target = _FromPos + Vec3{0.f, m_Tuning.m_Offset, 0.f};
    float t = 0.f;
    while (true) {
        t += Time::deltaTime() / m_Tuning.m_Duration;
        const float c = std::clamp(m_Tuning.m_Curve.Evaluate(t), 0.f, 1.f);
        GetTransform()->SetPosition(_FromPos + (target - _FromPos) * c);
        // The exit test comes after this wait, so the last position is shown for a frame before
        // the object goes.
        co_await NextFrame();
        if (t >= 1.f) break;
    }
    Object::Destroy(GetGameObject());
}
