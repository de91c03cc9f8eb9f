#pragma once
// Bullet: a shot. It flies through the opposing side's dead or lifeless objects, damages the first
// living one it meets, and ends past the board's side limit (a side shot of a triple shot).
#include "game/combat/Projectile.h"

class Bullet final : public Projectile {
public:
    // Also reads the match's side limit.
    void Play(float _Damage, Vec3 _Direction, LayerMask _Mask) override;

    float GetXSideLimit() const { return m_XSideLimit; }

protected:
    bool Fly(float _Step) override;
    void OnReuse() override;

private:
    float m_XSideLimit = 0.f;
};
