#pragma once
// MainObject: a side's base. Wraps its Life, pulses when hit, announces its death once through
// onDie, and on request collapses: it shakes in place, then sinks behind its mask with smoke and
// haptics, calls back, and is destroyed half a second later.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/ILife.h"
#include "game/combat/Life.h"

class MainObject final : public Component, public ILife {
public:
    Event<> onDie;

    Ref<Life> m_Life;
    Ref<GameObject> m_MainContainer; // the visuals: moved by shake and collapse, scaled by the pulse
    Ref<GameObject> m_CollapseMask;  // shown only during the collapse
    std::vector<Ref<SpriteRenderer>> m_MainRenderers;
    Ref<ParticleEffect> m_SmokeEffect;
    float m_HitOffset = 0.f;
    bool m_HapticOnHit = false;
    float m_HitPulseDuration = 0.2f;
    float m_HitPulseFactor = 1.1f;
    Curve m_HitPulseCurve;
    Vec2 m_ShakeXAmplitude;
    Vec2 m_ShakeYAmplitude;
    Vec2 m_ShakeFrequency{0.05f, 0.05f};
    float m_CollapseDelay = 0.5f;
    float m_CollapseDuration = 1.f;
    float m_CollapseOffset = 1.f;
    Curve m_CollapseCurve;

    // A hit: the life drops, the pulse starts over, and the haptics say how bad it was. Once the
    // base is dead every further hit is absorbed (a laser shot timed before the death still
    // lands): the death is announced once and a running collapse is never cut short.
    void TakeDamage(float _Damage) override;
    void Heal(float _Amount) override;
    bool IsAlive() const override;
    // The height at which lasers end.
    float GetHitPosY() const;
    // Starts the collapse; _Callback is called once, when the sinking ends. A second request
    // while collapsing is ignored.
    void Collapse(std::function<void()> _Callback);

    bool IsDead() const { return m_IsDead; }
    bool IsCollapsing() const { return m_IsCollapsing; }
    Vec3 GetShakeOffset() const { return m_ShakeOffset; }
    Vec3 GetRefPos() const { return m_RefPos; }

protected:
    void Start() override;

private:
    void TakeRefPos();
    TimedTask HitPulse();
    TimedTask Shake();
    TimedTask CollapseRoutine(std::function<void()> _Callback);
    void SetRenderersMaskInteraction(SpriteMaskInteraction _Interaction);
    Transform* Container() const;

    Vec3 m_RefPos;
    Vec3 m_ShakeOffset;
    TaskHandle m_HitPulseTask;
    bool m_HasRefPos = false;
    bool m_IsDead = false;
    bool m_IsCollapsing = false;
};
