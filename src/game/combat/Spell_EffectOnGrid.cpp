#include "game/combat/Spell_EffectOnGrid.h"

#include <algorithm>

#include "game/grid/GridManager.h"
#include "game/grid/GridMatrix.h"
#include "game/grid/GridSlot.h"

void Spell_EffectOnGrid::Play(GridSlot* _Slot) {
    Apply(GetSlots(_Slot));
}

GridMatrix* Spell_EffectOnGrid::GetTargetGrid() const {
    GridManager* grids = GridManager::Instance();
    if (!grids) return nullptr;
    return m_IsPlayer ? grids->GetEnemyGrid() : grids->GetPlayerGrid();
}

std::vector<GridSlot*> Spell_EffectOnGrid::GetSlots(GridSlot* _Slot) const {
    std::vector<GridSlot*> slots;
    AppendSlots(_Slot, slots);
    return slots;
}

void Spell_EffectOnGrid::AppendSlots(GridSlot* _Slot, std::vector<GridSlot*>& _Slots) const {
    GridMatrix* grid = GetTargetGrid();
    if (!_Slot || !grid) return;
    const std::size_t first = _Slots.size();
    auto add = [&](Vec2i _Coords) {
        if (!grid->IsInside(_Coords)) return;
        GridSlot* slot = grid->GetSlot(_Coords);
        if (slot && std::find(_Slots.begin() + static_cast<std::ptrdiff_t>(first), _Slots.end(), slot) ==
                        _Slots.end())
            _Slots.push_back(slot);
    };
    const Vec2i aim = _Slot->GetCoords();
    const Vec2i size = grid->GetSize();
    if (m_Tuning.m_AllSlotsOnX)
        for (int x = 0; x < size.x; ++x)
            add({x, aim.y});
    if (m_Tuning.m_AllSlotsOnY)
        for (int y = 0; y < size.y; ++y)
            add({aim.x, y});
    if (m_Tuning.m_AroundZone) {
        const Vec2i extents = m_Tuning.m_AroundZoneExtents;
        // Walked within the grid only: a cross longer than the grid costs no more than the grid.
        for (int x = std::max(aim.x - extents.x, 0); x <= std::min(aim.x + extents.x, size.x - 1); ++x)
            add({x, aim.y});
        for (int y = std::max(aim.y - extents.y, 0); y <= std::min(aim.y + extents.y, size.y - 1); ++y)
            add({aim.x, y});
    }
}
