#pragma once
// FireLaser: the laser turret's behaviour. It charges for one period of its fire rate, showing the
// charge sprite by sprite, then fires a beam straight across the board at the opposing base.
// After the hit delay the shot damages every turret of the opposing grid's column in front of it,
// each once however many of its slots the column holds, then the opposing base: it cannot be
// blocked. A shot fired just before the match ended still lands; one whose turret died during the
// delay never does.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Firerate.h"
#include "game/combat/GridTurretBehaviour.h"
#include "game/combat/IStatModifier.h"
#include "game/combat/LaserEffect.h"
#include "game/core/Constants.h"
#include "game/grid/GridSlot.h"

struct FireLaserTuning {
    float m_HitDelay = 0.2f; // seconds from the shot to the damage, at least 0
    // The charge from empty to full; at least two.
    std::vector<Sprite> m_LoadingSprites;
};

class FireLaser final : public GridTurretBehaviour, public IStatModifier {
public:
    // Seconds between a shot and the next charge.
    static constexpr float c_CooldownAfterShot = 0.25f;

    FireLaser() { m_NeedsUpdate = false; }

    FireLaserTuning m_Tuning;
    bool m_IsPlayer = true;
    // The template's own parts: the muzzle, where the beam starts, and the charge display.
    Ref<GameObject> m_LaserOrigin;
    Ref<Firerate> m_Firerate;
    Template<LaserEffect> m_LaserEffectTemplate;
    Ref<SpriteRenderer> m_LoadingRenderer;
    Ref<Animator> m_Animator;
    // Fired at each shot; empty for none.
    std::string m_AttackTrigger;

    // Aims at the opposing base along the turret's column, both fixed from now on.
    void Play(GridTurret* _GridTurret) override;

    Vec3 GetToPos() const { return m_ToPos; }
    const std::vector<Ref<GridSlot>>& GetSlots() const { return m_Slots; }
    // "Damage" to each target of a shot.
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

private:
    TimedTask Charge();
    void Fire();
    TimedTask HitAfterDelay();
    void ShowLoadingSprite(std::size_t _Index);
    Vec3 OriginPosition() const;

    Ref<GridTurret> m_GridTurret;
    Vec3 m_ToPos;
    std::vector<Ref<GridSlot>> m_Slots;
    StatBlock m_StatBlock{{Constants::c_StatDamage}};
};
