#pragma once
// FireBullets: the turret behaviour that fires one bullet up (or down) its lane every period of
// its fire rate, the first one full period after the turret is placed.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "game/combat/Bullet.h"
#include "game/combat/Firerate.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/combat/IStatModifier.h"
#include "game/core/Constants.h"

class FireBullets : public GridTurretBehaviour, public IStatModifier {
public:
    FireBullets() { m_NeedsUpdate = false; }

    bool m_IsPlayer = true;
    Template<Bullet> m_BulletTemplate;
    // Where bullets start; the behaviour's own position when none.
    Ref<GameObject> m_BulletSpot;
    Ref<Firerate> m_Firerate;
    Ref<Animator> m_Animator;
    // Fired at each shot; empty for none.
    std::string m_AttackTrigger;

    void Play(GridTurret* _GridTurret) override;

    LayerMask GetMask() const { return m_Mask; }
    // "Damage" per bullet.
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

protected:
    // One shot from _From, with the damage of now.
    virtual void Fire(Vec3 _From);
    Bullet* FireOne(Vec3 _From, Vec3 _Direction);
    Vec3 SpotPosition() const;

    LayerMask m_Mask;

private:
    TimedTask Loop();

    StatBlock m_StatBlock{{Constants::c_StatDamage}};
};
