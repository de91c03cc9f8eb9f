#pragma once
// GridTurret_MirrorWall: a wall that sends every hit it takes back at the opposing side as a
// bullet carrying a share of the damage. It reflects every hit that reaches it, even after the
// match (a late laser shot): the match is decided once, so such a bullet changes nothing. Wear and
// damage spells are not hits and are not reflected.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/Bullet.h"
#include "game/combat/GridTurret.h"

struct MirrorWallTuning {
    // Reflected damage = factor x damage taken.
    float m_DamageFactor = 0.5f;
};

class GridTurret_MirrorWall final : public GridTurret {
public:
    MirrorWallTuning m_Tuning;
    Template<Bullet> m_BulletTemplate;
    // Where reflected bullets start; the wall's own position when none.
    Ref<GameObject> m_BulletSpot;

    void TakeDamage(float _Damage) override;

    LayerMask GetMask() const { return m_Mask; }

protected:
    void Awake() override;

private:
    LayerMask m_Mask;
};
