/*
 * Builds a grid's slots from its tuning and answers lookups by coordinates, row or column.
 * Generate stores each slot twice, in a [column][row] matrix and in a flat list, then links
 * neighbours. The lookups test bounds against the matrix rather than the tuning, so before
 * Generate has run every coordinate counts as outside.
 */
#include "game/grid/GridMatrix.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void GridMatrix::Generate() {
    const int nx = m_Tuning.m_Size.x;
    const int ny = m_Tuning.m_Size.y;
    const float sx = m_Tuning.m_SlotSize.x;
    const float sy = m_Tuning.m_SlotSize.y;
    GameObject* container = m_SlotContainer.Get();
    Transform* parent = container ? container->GetTransform() : GetTransform();

    // Negative sizes are taken as 0, because cast to size_t they would ask for a huge vector.
    // Every cell starts null, which is what a slot that fails to instantiate leaves behind.
    m_SlotMatrix.assign(static_cast<std::size_t>(std::max(nx, 0)),
                        std::vector<GridSlot*>(static_cast<std::size_t>(std::max(ny, 0)), nullptr));
    m_Slots.assign(static_cast<std::size_t>(std::max(nx, 0) * std::max(ny, 0)), nullptr);
    for (int x = 0; x < nx; ++x) {
        for (int y = 0; y < ny; ++y) {
            GridSlot* slot = Instantiate(m_Tuning.m_SlotTemplate, parent);
            if (!slot) continue;
            slot->SetCoords({x, y});
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float halfX = static_cast<float>(nx) / 2.f, halfY = static_cast<float>(ny) / 2.f;
            // The half step puts the slot's centre, not its edge, on the position. With 4 columns
            // of 2.2, x runs from -3.3 to 3.3; with 3 rows of 1.5, row 0 sits at 1.5 and row 2 at
            // -1.5, as y points up while rows count down.
            slot->GetTransform()->SetLocalPosition({sx * (fx + 0.5f - halfX), sy * (halfY - 0.5f - fy), 0.f});
            slot->GetTransform()->SetRotation(0.f);
            m_SlotMatrix[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = slot;
            // Column-major, as in the matrix: with 3 rows, column 2 row 1 is at index 7.
            m_Slots[static_cast<std::size_t>(x * ny + y)] = slot;
        }
    }
    // Links need a second pass, since a slot's right and bottom neighbours do not exist yet when
    // it is created.
    for (int x = 0; x < nx; ++x) {
        for (int y = 0; y < ny; ++y) {
            GridSlot* slot = m_SlotMatrix[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (!slot) continue;
            auto at = [this](int _X, int _Y) {
                return m_SlotMatrix[static_cast<std::size_t>(_X)][static_cast<std::size_t>(_Y)];
            };
            slot->m_LeftLink = x > 0 ? at(x - 1, y) : nullptr;
            slot->m_RightLink = x < nx - 1 ? at(x + 1, y) : nullptr;
            slot->m_TopLink = y > 0 ? at(x, y - 1) : nullptr;
            slot->m_BottomLink = y < ny - 1 ? at(x, y + 1) : nullptr;
        }
    }
}

bool GridMatrix::IsInside(Vec2i _Coords) const {
    // The column index is proved valid before it is used to read that column's height.
    return _Coords.x >= 0 && _Coords.y >= 0 && _Coords.x < static_cast<int>(m_SlotMatrix.size()) &&
           _Coords.y < static_cast<int>(m_SlotMatrix[static_cast<std::size_t>(_Coords.x)].size());
}

void GridMatrix::WarnOutside(const std::string& _What) const {
    Log::Warning(GetGameObject()->GetName() + ": " + _What + " is outside the grid of " +
                 std::to_string(m_SlotMatrix.size()) + " x " +
                 std::to_string(m_SlotMatrix.empty() ? 0 : m_SlotMatrix.front().size()) + " slots");
}

GridSlot* GridMatrix::GetSlot(Vec2i _Coords) const {
    if (!IsInside(_Coords)) {
        WarnOutside("slot (" + std::to_string(_Coords.x) + ", " + std::to_string(_Coords.y) + ")");
        return nullptr;
    }
    // Can still be null inside the grid, without a warning, where no slot was instantiated.
    return m_SlotMatrix[static_cast<std::size_t>(_Coords.x)][static_cast<std::size_t>(_Coords.y)];
}

std::vector<GridSlot*> GridMatrix::GetRowSlots(int _RowIndex) const {
    std::vector<GridSlot*> row;
    // Testing column 0 is enough, as Generate gives all columns the same height.
    if (!IsInside({0, _RowIndex})) {
        WarnOutside("row " + std::to_string(_RowIndex));
        return row;
    }
    row.reserve(m_SlotMatrix.size());
    for (const std::vector<GridSlot*>& column : m_SlotMatrix)
        row.push_back(column[static_cast<std::size_t>(_RowIndex)]);
    return row;
}

std::vector<GridSlot*> GridMatrix::GetColumnSlots(int _ColumnIndex) const {
    if (!IsInside({_ColumnIndex, 0})) {
        WarnOutside("column " + std::to_string(_ColumnIndex));
        return {};
    }
    return m_SlotMatrix[static_cast<std::size_t>(_ColumnIndex)];
}
