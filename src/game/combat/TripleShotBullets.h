#pragma once
// TripleShotBullets: fires a fan of three bullets each period: one straight along the lane, one
// turned by the fire angle to each side. The side shots leave the board at its side limit.
#include "game/combat/FireBullets.h"

struct TripleShotTuning {
    // Degrees between the middle bullet and each side bullet.
    float m_FireAngle = 12.f;
};

class TripleShotBullets final : public FireBullets {
public:
    TripleShotTuning m_Tuning;

    // _Direction turned by _Degrees about the axis out of the board (counter-clockwise).
    static Vec3 Turn(Vec3 _Direction, float _Degrees);

protected:
    void Fire(Vec3 _From) override;
};
