#pragma once
// ILife: what attackers and healers see of a target (a turret, a base, a bare Life), so a bullet
// or a spell can hit anything without knowing its kind. Amounts are life points.
class ILife {
public:
    virtual ~ILife() = default;
    virtual bool IsAlive() const = 0;
    virtual void Heal(float _Amount) = 0;
    virtual void TakeDamage(float _Damage) = 0;
};
