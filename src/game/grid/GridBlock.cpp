#include "game/grid/GridBlock.h"

#include <algorithm>

#include "game/grid/GridSlot.h"

namespace {
bool Holds(const std::vector<GridSlot*>& _Slots, const GridSlot* _Slot) {
    return std::find(_Slots.begin(), _Slots.end(), _Slot) != _Slots.end();
}

// The directions in the order the shape is walked: top, bottom, left, right.
struct Step {
    Ref<GridBlock> GridBlock::*block;
    GridSlot* GridSlot::*link;
};
constexpr Step c_Steps[] = {
    {&GridBlock::m_TopBlock, &GridSlot::m_TopLink},
    {&GridBlock::m_BottomBlock, &GridSlot::m_BottomLink},
    {&GridBlock::m_LeftBlock, &GridSlot::m_LeftLink},
    {&GridBlock::m_RightBlock, &GridSlot::m_RightLink},
};
} // namespace

bool GridBlock::CanAttachTo(GridSlot* _Slot, std::vector<GridSlot*>& _ValidatedSlots) const {
    if (!_Slot) return false;
    // Reached already through another block of the shape.
    if (Holds(_ValidatedSlots, _Slot)) return true;
    if (_Slot->IsBusy()) return false;
    _ValidatedSlots.push_back(_Slot);
    bool canAttach = true;
    for (const Step& step : c_Steps) {
        const GridBlock* next = (this->*step.block).Get();
        if (!next) continue;
        GridSlot* linked = _Slot->*step.link;
        if (!linked) return false;
        // Every direction is tried, so the list ends up holding every slot visited.
        if (!next->CanAttachTo(linked, _ValidatedSlots)) canAttach = false;
    }
    return canAttach;
}

void GridBlock::SetAttached(GridEntity* _Entity, GridSlot* _Slot, bool _Attach,
                            std::vector<GridSlot*>& _VisitedSlots) {
    if (!_Slot || Holds(_VisitedSlots, _Slot)) return;
    m_Slot = _Attach ? _Slot : nullptr;
    _Slot->SetBusy(_Attach, _Entity);
    _VisitedSlots.push_back(_Slot);
    for (const Step& step : c_Steps)
        if (GridBlock* next = (this->*step.block).Get())
            next->SetAttached(_Entity, _Slot->*step.link, _Attach, _VisitedSlots);
}

GridSlot* GridBlock::GetSlot() const {
    return m_Slot.Get();
}
