#pragma once
// Spell: what a spell card creates and plays once, for one side. Area spells act on a set of
// slots of the opposing grid around the slot aimed at; direct spells need no target.
#include "engine/core/Component.h"

class GridSlot;

class Spell : public Component {
public:
    ~Spell() override = default;

    // The side that cast it: the player's spells act on the enemy's grid and the player's base.
    bool m_IsPlayer = true;

    // Casts the spell on _Slot (none for a spell without target). Called once, right after the
    // card's stats were applied to the spell.
    virtual void Play(GridSlot* _Slot) = 0;

protected:
    Spell() { m_NeedsUpdate = false; }
};
