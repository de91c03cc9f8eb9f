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

// A base's designer values (Settings/MainObject.json). The defaults stand in for a field the
// file lacks or gets wrong.
struct MainObjectTuning {
    float m_HitOffset = 0.f; // the hit line's height above the object (below it: negative)
    bool m_HapticOnHit = true;
    float m_HitPulseDuration = 0.25f; // seconds
    float m_HitPulseFactor = 1.08f;   // scale at the top of the pulse curve
    Curve m_HitPulseCurve{{{0.f, 0.f, 0.f, 8.f}, {0.25f, 1.f, 0.f, 0.f}, {1.f, 0.f, -1.5f, 0.f}}};
    Vec2 m_ShakeXAmplitude{-0.12f, 0.12f}; // (min, max) world units
    Vec2 m_ShakeYAmplitude{-0.05f, 0.05f};
    Vec2 m_ShakeFrequency{0.03f, 0.06f}; // (min, max) seconds each offset is held
    float m_CollapseDelay = 0.5f;        // seconds of shaking in place
    float m_CollapseDuration = 1.5f;     // seconds of sinking
    float m_CollapseOffset = 3.f;        // depth at the top of the collapse curve
    Curve m_CollapseCurve{{{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 2.f, 0.f}}};
};

class VibrationManager;

class MainObject final : public Component, public ILife {
public:
    Event<> onDie;

    MainObjectTuning m_Tuning;
    // The haptics of its hits and its collapse, handed in by the game before the base wakes;
    // required: a base built without says so as it wakes, and then plays no haptic.
    Ref<VibrationManager> m_Vibration;
    // The template's own parts.
    Ref<Life> m_Life;
    Ref<GameObject> m_MainContainer; // the visuals: moved by shake and collapse, scaled by the pulse
    Ref<GameObject> m_CollapseMask;  // shown only during the collapse
    std::vector<Ref<SpriteRenderer>> m_MainRenderers;
    Ref<ParticleEffect> m_SmokeEffect;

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
    void Awake() override;
    void Start() override;

private:
    void TakeRefPos();
    TimedTask HitPulse();
    TimedTask Shake();
    TimedTask CollapseRoutine(std::function<void()> _Callback);
    void RequestLightHaptic() const;
    void RequestHardHaptic() const;
    void SetRenderersMaskInteraction(SpriteMaskInteraction _Interaction);
    Transform* Container() const;

    Vec3 m_RefPos;
    Vec3 m_ShakeOffset;
    TaskHandle m_HitPulseTask;
    bool m_HasRefPos = false;
    bool m_HasHaptics = false;
    bool m_IsDead = false;
    bool m_IsCollapsing = false;
};
