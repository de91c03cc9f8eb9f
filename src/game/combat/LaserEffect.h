#pragma once
// LaserEffect: the beam of a laser shot, a sprite stretched from the turret's muzzle to the point
// it aims at, with a dot at the far end, fading out along a designer curve. It keeps its start on
// the muzzle while that exists, and stays where it was if the turret goes first.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteRenderer.h"

struct LaserEffectTuning {
    float m_Duration = 0.45f; // seconds of game time
    // Opacity over 0..1 of the lifetime, kept within 0..1.
    Curve m_AlphaCurve{{{0.f, 1.f, 0.f, 0.f}, {0.6f, 0.9f, -1.f, -1.f}, {1.f, 0.f, -3.f, 0.f}}};
};

class LaserEffect final : public Component {
public:
    LaserEffectTuning m_Tuning;
    // The template's own parts: the dot at the far end and the beam body, which lies along the
    // effect's x axis.
    Ref<SpriteRenderer> m_ToDot;
    Ref<SpriteRenderer> m_Renderer;

    void Play(GameObject* _FromTr, Vec3 _ToPos);
    bool IsPlaying() const { return m_IsPlaying; }
    Vec3 GetFromPos() const { return m_FromPos; }
    Vec3 GetToPos() const { return m_ToPos; }

protected:
    void LateUpdate() override;

private:
    void RefreshPos();
    TimedTask Fade();

    bool m_IsPlaying = false;
    Ref<GameObject> m_FromTr;
    Vec3 m_FromPos;
    Vec3 m_ToPos;
};
