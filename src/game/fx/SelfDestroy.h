#pragma once
// SelfDestroy: removes its whole object a while after it was created (a hit flash, a spent
// effect), on game time, so a paused match keeps it.
#include "engine/core/Component.h"

struct SelfDestroyTuning {
    // Seconds of game time; the object goes on the first frame strictly after.
    float m_Delay = 1.f;
};

class SelfDestroy final : public Component {
public:
    SelfDestroyTuning m_Tuning;

protected:
    void Awake() override;
    void Update() override;

private:
    float m_Time = 0.f;
};
