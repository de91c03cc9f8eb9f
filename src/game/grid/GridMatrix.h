#pragma once
// GridMatrix: one grid of slots (the player's, the neutral one between the sides, the enemy's),
// generated when the scene starts. Columns are the lanes: column x of the player's grid faces
// column x of the enemy's. Coordinates are (column from the left, row from the top), from 0.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2i.h"
#include "game/grid/GridSlot.h"

// A grid's designer values (Settings/Grid.json, one object per grid).
struct GridMatrixTuning {
    Vec2i m_Size{4, 3};          // x = columns, y = rows
    Vec2 m_SlotSize{2.2f, 1.5f}; // one slot's width and height, world units
    Template<GridSlot> m_SlotTemplate;
};

class GridMatrix final : public Component {
public:
    GridMatrixTuning m_Tuning;
    // Parent of the generated slots; its position is the grid's centre.
    Ref<GameObject> m_SlotContainer;

    GridMatrix() { m_NeedsUpdate = false; }

    // Creates the slots, centred on the container and touching edge to edge, and links each to
    // its neighbours.
    void Generate();

    Vec2i GetSize() const { return m_Tuning.m_Size; }
    bool IsInside(Vec2i _Coords) const;
    // The slot at _Coords; none, with a warning, for coordinates outside the grid.
    GridSlot* GetSlot(Vec2i _Coords) const;
    // Every slot, column by column: index x * rows + y.
    const std::vector<GridSlot*>& GetAllSlots() const { return m_Slots; }
    // Row _RowIndex left to right / column _ColumnIndex top to bottom; empty, with a warning,
    // outside the grid.
    std::vector<GridSlot*> GetRowSlots(int _RowIndex) const;
    std::vector<GridSlot*> GetColumnSlots(int _ColumnIndex) const;

private:
    void WarnOutside(const std::string& _What) const;

    std::vector<std::vector<GridSlot*>> m_SlotMatrix; // [column][row]
    std::vector<GridSlot*> m_Slots;
};
