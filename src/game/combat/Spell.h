#pragma once
// Spell: what a spell card creates and plays once, for one side. Area spells act on a set of
// slots of the opposing grid around the slot aimed at; direct spells need no target.
#include <vector>

#include "engine/core/Component.h"
#include "game/cards/CardType.h"
#include "game/combat/BattleContext.h"

class GridSlot;

class Spell : public Component {
public:
    ~Spell() override = default;

    // The side that cast it: the player's spells act on the enemy's grid and the player's base.
    bool m_IsPlayer = true;
    // The match it is cast in, handed in by the card play before the spell wakes.
    BattleContext m_Battle;

    // Casts the spell on _Slot (none for a spell without target). Called once, right after the
    // card's stats were applied to the spell.
    virtual void Play(GridSlot* _Slot) = 0;
    // Where its caster aims it: a grid (area spells), or no target (direct spells).
    virtual CardAim GetAim() const = 0;
    // The slots it acts on when aimed at _Slot, appended to _Slots; nothing for a spell without
    // target.
    virtual void AppendSlots(GridSlot*, std::vector<GridSlot*>&) const {}

protected:
    Spell() { m_NeedsUpdate = false; }
};
