#pragma once
// SelfDestroy: removes its whole object a while after it was created (a hit flash, a spent
// effect), on game time, so a paused match keeps it.
//
// The removal is booked with the scene on the component's first frame, not checked every frame:
// a busy battle has a couple of hundred spent hit effects waiting at once. Once booked it happens
// even if this component is disabled or destroyed on its own meanwhile; destroying the object
// earlier is what cancels it. One that never starts (its object inactive) never books it.
#include "engine/core/Component.h"

struct SelfDestroyTuning {
    // Seconds of game time after the object's creation; it goes on the first frame past them.
    float m_Delay = 1.f;
};

class SelfDestroy final : public Component {
public:
    SelfDestroyTuning m_Tuning;

protected:
    void Awake() override;
    // Booked here rather than in Awake, so that a delay set just after AddComponent counts.
    void Start() override;

private:
    double m_CreatedAt = 0.0;
};
