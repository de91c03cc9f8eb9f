#pragma once
// GridBlock: one cell of a grid entity's shape, on a child object of the entity. Its neighbouring
// blocks say how the shape continues; an entity stands on a slot when each of its blocks finds a
// free slot in the same arrangement.
//
// The tests walk the shape through the slots' links and use only the caller's list: the AI tries
// every candidate slot and the drag tries one every frame.
#include <vector>

#include "engine/core/Component.h"

class GridEntity;
class GridSlot;

class GridBlock final : public Component {
public:
    // The neighbouring blocks of the same entity, none where the shape ends. Links are mutual:
    // a block's top block has it as its bottom block.
    Ref<GridBlock> m_TopBlock;
    Ref<GridBlock> m_BottomBlock;
    Ref<GridBlock> m_LeftBlock;
    Ref<GridBlock> m_RightBlock;

    GridBlock() { m_NeedsUpdate = false; }

    // Whether the shape from this block can stand with this block on _Slot. _ValidatedSlots is
    // shared by the whole test and starts empty: after a yes it holds exactly the slots the shape
    // covers, after a no those visited before the failure.
    bool CanAttachTo(GridSlot* _Slot, std::vector<GridSlot*>& _ValidatedSlots) const;
    // Puts the shape from this block on _Slot (or takes it off), marking each slot busy with
    // _Entity (or free). _VisitedSlots starts empty. Only for shapes whose test answered yes.
    void SetAttached(GridEntity* _Entity, GridSlot* _Slot, bool _Attach,
                     std::vector<GridSlot*>& _VisitedSlots);
    GridSlot* GetSlot() const;

private:
    Ref<GridSlot> m_Slot;
};
