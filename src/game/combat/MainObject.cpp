/*
 * Takes a base through hits, death and collapse. TakeDamage passes a hit to the Life, restarts the
 * pulse and, when the life runs out, sets the dead flag and raises onDie; the collapse itself
 * waits for a call to Collapse. That call removes the Life, stops the running tasks and starts two
 * side by side: Shake keeps choosing an offset, and CollapseRoutine adds the current one to the
 * resting position as it sinks the visuals.
 */
#include "game/combat/MainObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/HandedIn.h"
#include "game/fx/GameAudio.h"
#include "game/fx/VibrationManager.h"

namespace {
constexpr float c_CollapseHapticInterval = 0.4f;
constexpr float c_DestroyDelayAfterCollapse = 0.5f;
} // namespace

void MainObject::Awake() {
    // The answer is kept, and both haptic requests test it before they touch the Ref.
    m_HasHaptics = HandedIn::Check(*this, m_Vibration);
}

// Read through the Ref at each request: the haptics may have gone first, with the scene.
void MainObject::RequestLightHaptic() const {
    if (VibrationManager* vibration = m_HasHaptics ? m_Vibration.Get() : nullptr)
        vibration->PlayLightHaptic();
}

void MainObject::RequestHardHaptic() const {
    if (VibrationManager* vibration = m_HasHaptics ? m_Vibration.Get() : nullptr) vibration->PlayHardHaptic();
}

Transform* MainObject::Container() const {
    GameObject* container = m_MainContainer.Get();
    return container ? container->GetTransform() : nullptr;
}

void MainObject::Start() {
    TakeRefPos();
    SetRenderersMaskInteraction(SpriteMaskInteraction::NONE);
    if (GameObject* mask = m_CollapseMask.Get()) mask->SetActive(false);
}

void MainObject::TakeRefPos() {
    // The collapse places the visuals from this fixed point each frame instead of adding to their
    // last position, so shake offsets do not pile up.
    m_RefPos = GetTransform()->GetPosition();
    m_HasRefPos = true;
}

void MainObject::SetRenderersMaskInteraction(SpriteMaskInteraction _Interaction) {
    for (const Ref<SpriteRenderer>& renderer : m_MainRenderers)
        if (renderer) renderer->SetMaskInteraction(_Interaction);
}

bool MainObject::IsAlive() const {
    // A base whose Life is gone, as it is once the collapse has begun, counts as not alive.
    return m_Life && m_Life->IsAlive();
}

void MainObject::Heal(float _Amount) {
    // Life would accept a heal after death and could rise above 0 again. The dead flag is never
    // cleared, so the heal is refused here to keep the two in step.
    if (m_IsDead) return;
    if (Life* life = m_Life.Get()) life->Heal(_Amount);
}

float MainObject::GetHitPosY() const {
    return GetTransform()->GetPosition().y + m_Tuning.m_HitOffset;
}

void MainObject::TakeDamage(float _Damage) {
    Life* life = m_Life.Get();
    if (m_IsDead || m_IsCollapsing || !life) return;
    life->TakeDamage(_Damage);
    // The player's base is the lower one.
    const Vec3 at = GetTransform()->GetPosition();
    GameAudio::PlayAt(GameSounds::c_BaseHit, at.y < 0.f, at);
    // Only the pulse starts over: whatever else the base is doing goes on.
    StopTask(m_HitPulseTask);
    m_HitPulseTask = StartTask(HitPulse());
    if (!life->IsAlive()) {
        // Set before onDie is raised, so a handler that deals damage to this base finds it dead
        // and the death is not announced twice.
        m_IsDead = true;
        RequestHardHaptic();
        onDie.Raise();
    } else if (m_Tuning.m_HapticOnHit) {
        RequestLightHaptic();
    }
}

// The container is read through its Ref after every wait: the visuals may be gone by then.
TimedTask MainObject::HitPulse() {
    float t = 0.f;
    while (t < 1.f) {
        t += Time::deltaTime() / m_Tuning.m_HitPulseDuration;
        const float c = std::clamp(m_Tuning.m_HitPulseCurve.Evaluate(t), 0.f, 1.f);
        // The curve value blends from scale 1 to the pulse factor: with a factor of 1.08, a curve
        // value of 0.5 gives 1.04.
        const float s = 1.f + (m_Tuning.m_HitPulseFactor - 1.f) * c;
        Transform* container = Container();
        if (!container) co_return;
        container->SetLocalScale(Vec3::one() * s);
        co_await NextFrame();
    }
    // The curve need not end at 0, so the normal scale is put back explicitly.
    if (Transform* container = Container()) container->SetLocalScale(Vec3::one());
}

void MainObject::Collapse(std::function<void()> _Callback) {
    if (m_IsCollapsing) return;
    m_IsCollapsing = true;
    // Covers a collapse requested before Start has run; otherwise the visuals would be placed from
    // an unset position.
    if (!m_HasRefPos) TakeRefPos();
    if (Life* life = m_Life.Get()) Object::Destroy(life);
    // Emptying the Ref makes IsAlive false and Heal a no-op from here on, whenever the destruction
    // itself takes effect.
    m_Life.Reset();
    if (ParticleEffect* smoke = m_SmokeEffect.Get()) smoke->Play();
    // Must come before the two starts below, which it would otherwise stop as well. It also ends a
    // pulse in progress.
    StopAllTasks();
    StartTask(Shake());
    StartTask(CollapseRoutine(std::move(_Callback)));
}

TimedTask MainObject::Shake() {
    // Has no end of its own: it runs on through the sinking and the final delay, until the object
    // is destroyed.
    while (true) {
        const float hold = Random::Range(m_Tuning.m_ShakeFrequency.x, m_Tuning.m_ShakeFrequency.y);
        const float x = Random::Range(m_Tuning.m_ShakeXAmplitude.x, m_Tuning.m_ShakeXAmplitude.y);
        const float y = Random::Range(m_Tuning.m_ShakeYAmplitude.x, m_Tuning.m_ShakeYAmplitude.y);
        m_ShakeOffset = {x, y, 0.f};
        co_await WaitForSeconds(hold);
    }
}

TimedTask MainObject::CollapseRoutine(std::function<void()> _Callback) {
    float lastHapticTime = Time::time();
    SetRenderersMaskInteraction(SpriteMaskInteraction::VISIBLE_OUTSIDE_MASK);
    if (GameObject* mask = m_CollapseMask.Get()) mask->SetActive(true);
    // Called after each frame's wait, it lets a light haptic through only when more than 0.4
    // seconds have passed since the last. The captured time is a local of this coroutine, so the
    // reference stays valid across the waits.
    auto hapticAfterWait = [this, &lastHapticTime] {
        const float now = Time::time();
        if (now - lastHapticTime > c_CollapseHapticInterval) {
            RequestLightHaptic();
            lastHapticTime = now;
        }
    };

    float t = 0.f;
    while (t < 1.f) {
        t += Time::deltaTime() / m_Tuning.m_CollapseDelay;
        if (Transform* container = Container()) container->SetPosition(m_RefPos + m_ShakeOffset);
        co_await NextFrame();
        hapticAfterWait();
    }
    t = 0.f;
    while (t < 1.f) {
        t += Time::deltaTime() / m_Tuning.m_CollapseDuration;
        // With an offset of 3, a curve value of 0.5 puts the visuals 1.5 units below their resting
        // position, plus the shake.
        const float depth =
            m_Tuning.m_CollapseOffset * std::clamp(m_Tuning.m_CollapseCurve.Evaluate(t), 0.f, 1.f);
        if (Transform* container = Container())
            container->SetPosition(m_RefPos + Vec3(0.f, -depth, 0.f) + m_ShakeOffset);
        co_await NextFrame();
        hapticAfterWait();
    }

    // Runs while the base still exists, before the smoke is stopped and the final delay begins.
    if (_Callback) _Callback();
    if (ParticleEffect* smoke = m_SmokeEffect.Get()) smoke->Stop();
    co_await WaitForSeconds(c_DestroyDelayAfterCollapse);
    Object::Destroy(GetGameObject());
}
