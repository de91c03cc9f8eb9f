#pragma once
// Rotate: a constant spin about the object's own z axis (a loading ring, a glowing star), on real
// time so it keeps turning while the match is paused.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct RotateTuning {
    // Degrees per second of real time; the sign gives the direction (positive turns
    // counter-clockwise).
    float m_Speed = 90.f;
};

class Rotate final : public Component {
public:
    Ref<Transform> m_TargetTr;
    RotateTuning m_Tuning;

protected:
    void Update() override;
};
