/*
 * Stretches a beam sprite between two points and fades it out. Play fixes the target and starts
 * the fade task, LateUpdate lays the beam out again while the playing flag is set, and the end of
 * the fade clears the flag and destroys the object.
 */
#include "game/combat/LaserEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void LaserEffect::Play(GameObject* _FromTr, Vec3 _ToPos) {
    m_IsPlaying = true;
    m_FromTr = _FromTr;
    m_FromPos = _FromTr ? _FromTr->GetTransform()->GetPosition() : _ToPos;
    m_ToPos = _ToPos;
    RefreshPos();
    StartTask(Fade());
}

void LaserEffect::LateUpdate() {
    if (m_IsPlaying) RefreshPos();
}

void LaserEffect::RefreshPos() {
    if (const GameObject* from = m_FromTr.Get()) m_FromPos = from->GetTransform()->GetPosition();
    const Vec3 d = m_ToPos - m_FromPos;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // The effect sits at the middle of the beam, so the far end is half a length along its own x
    // axis. From (0, 0) to (3, 4) the length is 5, the centre (1.5, 2), the angle about 53 degrees
    // and the dot at local x 2.5.
    if (SpriteRenderer* dot = m_ToDot.Get()) dot->GetTransform()->SetLocalPosition({length * 0.5f, 0.f, 0.f});
    Transform* t = GetTransform();
    t->SetPosition((m_FromPos + m_ToPos) * 0.5f);
    t->SetRotation(angle);
    if (SpriteRenderer* beam = m_Renderer.Get()) beam->SetSize({length, beam->GetSize().y});
}

TimedTask LaserEffect::Fade() {
    float t = 0.f;
    while (true) {
        t += Time::deltaTime() / m_Tuning.m_Duration;
        const float alpha = std::clamp(m_Tuning.m_AlphaCurve.Evaluate(t), 0.f, 1.f);
        for (SpriteRenderer* r : {m_Renderer.Get(), m_ToDot.Get()})
            if (r) r->SetColor(r->GetColor().WithAlpha(alpha));
        co_await NextFrame();
        // Tested after the wait, so the last opacity, taken at t of 1 or more, still gets its
        // frame.
        if (t >= 1.f) break;
    }
    m_IsPlaying = false;
    Object::Destroy(GetGameObject());
}
