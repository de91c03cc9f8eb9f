#pragma once
// Spell_HealMainObject: gives "LifeRegen" life to the own side's base, up to its total life (a
// base at full life shows no heal).
#include "game/combat/IStatModifier.h"
#include "game/combat/Spell_DirectEffect.h"
#include "game/core/Constants.h"

class Spell_HealMainObject final : public Spell_DirectEffect, public IStatModifier {
public:
    const StatBlock* GetStatBlock() const override { return &m_StatBlock; }

protected:
    void Apply(GridSlot* _Slot) override;

private:
    StatBlock m_StatBlock{{Constants::c_StatLifeRegen}};
};
