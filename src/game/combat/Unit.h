#pragma once
// Unit: a walker released by barracks. Unlike a bullet it stops at the first object of the
// opposing side it touches, alive or not (a dead turret still blocks it, and takes nothing), and
// knows no side limit. It is heard stepping as it walks.
#include "game/combat/Projectile.h"

class Unit final : public Projectile {
protected:
    bool Fly(float _Step) override;
    void OnReuse() override;

private:
    // World units walked since Play, for the cadence of its steps.
    float m_Walked = 0.f;
};
