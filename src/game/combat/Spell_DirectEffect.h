#pragma once
// Spell_DirectEffect: a spell without target, played the moment its card is picked up; it acts,
// then removes itself.
#include "game/combat/Spell.h"

class Spell_DirectEffect : public Spell {
public:
    void Play(GridSlot* _Slot) override;
    CardAim GetAim() const override { return CardAim::NO_TARGET; }

protected:
    virtual void Apply(GridSlot* _Slot) = 0;
};
