#pragma once
// Spell_EffectOnGrid: a spell aimed at a slot that acts on an area of the opposing grid computed
// from that slot: the slot's row, its column, a cross around it, or any mix of the three. The
// placement input shows the same area while the player aims, and the AI rates targets with it.
#include <vector>

#include "engine/math/Vec2i.h"
#include "game/combat/Spell.h"

class GridMatrix;

// The area of a spell (Settings/Spells.json, one entry per spell card).
struct SpellAreaTuning {
    // The player aims at the own grid instead of the opponent's (the placement input reads it).
    bool m_OnSelfGrid = false;
    // The whole row of the aimed slot.
    bool m_AllSlotsOnX = false;
    // The whole column of the aimed slot.
    bool m_AllSlotsOnY = false;
    // A cross through the aimed slot, m_AroundZoneExtents.x slots each way along the row and .y
    // along the column. Extents (0, 0) give the aimed slot alone, the area this tuning has until
    // a designer sets another.
    bool m_AroundZone = true;
    Vec2i m_AroundZoneExtents{0, 0};

    // None of the three parts: a spell that could be aimed everywhere and would hit nothing.
    bool IsEmpty() const { return !m_AllSlotsOnX && !m_AllSlotsOnY && !m_AroundZone; }
};

class Spell_EffectOnGrid : public Spell {
public:
    SpellAreaTuning m_Tuning;

    // Acts on the area around _Slot; the spell object stays (its template removes itself).
    void Play(GridSlot* _Slot) override;

    CardAim GetAim() const override {
        return m_Tuning.m_OnSelfGrid ? CardAim::OWN_GRID : CardAim::OPPOSING_GRID;
    }

    // The area around the coordinates of _Slot, on the grid this spell acts on (the enemy's for
    // the player's spell, the player's otherwise, whichever grid _Slot belongs to). Row first,
    // then column, then the cross, each slot once, clipped to the grid. Empty for no slot.
    std::vector<GridSlot*> GetSlots(GridSlot* _Slot) const;
    // The same, appended to _Slots (skipping slots already there) without any other allocation:
    // the drag calls it every frame.
    void AppendSlots(GridSlot* _Slot, std::vector<GridSlot*>& _Slots) const override;
    // The grid the area lies on; none outside a match scene.
    GridMatrix* GetTargetGrid() const;

protected:
    virtual void Apply(const std::vector<GridSlot*>& _Slots) = 0;
};
