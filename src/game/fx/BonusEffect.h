#pragma once
// BonusEffect: an icon that rises from where a bonus was earned (the energy a generator makes)
// and disappears at the top, on game time, so it hangs still while the match is paused.
#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"

struct BonusEffectTuning {
    // How far the icon rises, in world units.
    float m_Offset = 1.f;
    // Seconds of game time (above 0).
    float m_Duration = 0.8f;
    // Progress of the rise over 0..1; its value is kept within 0..1, so the icon never
    // goes past the top.
    Curve m_Curve = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
};

class BonusEffect final : public Component {
public:
    BonusEffect() { m_NeedsUpdate = false; }

    BonusEffectTuning m_Tuning;

    // Rises from _FromPos, then destroys the whole object.
    void Play(Vec3 _FromPos);

private:
    TimedTask Rise(Vec3 _FromPos);
};
