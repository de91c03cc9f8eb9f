#pragma once
// Spell_DamageOnGrid: an area spell that damages every turret in its area once (a turret covering
// several slots of it too) and shows its hit effect on every slot of the area, empty ones included.
// The damage goes straight to the turret's life: no hit reaction, nothing reflected.
#include "engine/core/Template.h"
#include "game/combat/IStatModifier.h"
#include "game/combat/Spell_EffectOnGrid.h"
#include "game/core/Constants.h"

class Spell_DamageOnGrid final : public Spell_EffectOnGrid, public IStatModifier {
public:
    // Shown on each slot of the area, turned by a random angle; removes itself.
    Template<Component> m_HitFX;

    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

protected:
    void Apply(const std::vector<GridSlot*>& _Slots) override;

private:
    StatBlock m_StatBlock{{Constants::c_StatDamage}};
};
