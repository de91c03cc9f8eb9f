/*
 * Lays children out in equal cells and reports the size that grid asks for. ColumnCount makes the
 * wrapping decision for both GetPreferredSize and Arrange, so the two agree as long as the child
 * count and inner width stay the same.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

void GridLayoutGroup::SetConstraint(Constraint _Constraint, int _Count) {
    m_Constraint = _Constraint;
    // At least 1, because ColumnCount divides by it.
    m_ConstraintCount = std::max(_Count, 1);
    SettingsChanged();
}

int GridLayoutGroup::ColumnCount(int _ChildCount) const {
    const int n = std::max(_ChildCount, 1);
    switch (m_Constraint) {
    case Constraint::FIXED_COLUMN_COUNT:
        return m_ConstraintCount;
    case Constraint::FIXED_ROW_COUNT:
        // Rounds up: 7 children in 3 rows give (7 + 3 - 1) / 3 = 3 columns.
        return (n + m_ConstraintCount - 1) / m_ConstraintCount;
    case Constraint::FLEXIBLE:
        break;
    }
    const float step = m_CellSize.x + m_Spacing.x;
    // Cells of no width all fit; a tiny tolerance keeps an exact fit from losing a column.
    if (step <= 0.f) return n;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3.
    const float fit = (InnerSize().x + m_Spacing.x) / step + 1e-4f;
    return std::max(1, static_cast<int>(std::floor(fit)));
}

Vec2 GridLayoutGroup::GetPreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    // No more columns than children, so empty ones ask for no room. Without children one column
    // remains, giving a width of one cell plus padding and a height of padding alone.
    const int columns = std::min(ColumnCount(n), std::max(n, 1));
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    const Padding& p = GetPadding();
    const float w = static_cast<float>(columns) * m_CellSize.x +
                    static_cast<float>(std::max(columns - 1, 0)) * m_Spacing.x;
    const float h =
        static_cast<float>(rows) * m_CellSize.y + static_cast<float>(std::max(rows - 1, 0)) * m_Spacing.y;
    return {w + p.left + p.right, h + p.top + p.bottom};
}

void GridLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int columns = ColumnCount(n);
    // Only the occupied columns are aligned: 2 children in a 5-column grid are centred as a block
    // of 2, while wrapping still follows columns.
    const int usedColumns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const Vec2 inner = InnerSize();
    const float blockW =
        static_cast<float>(usedColumns) * m_CellSize.x + static_cast<float>(usedColumns - 1) * m_Spacing.x;
    const float blockH = static_cast<float>(rows) * m_CellSize.y + static_cast<float>(rows - 1) * m_Spacing.y;
    const Padding& p = GetPadding();
    const float x0 = p.left + AlignOffset(false, inner.x, blockW);
    const float y0 = p.top + AlignOffset(true, inner.y, blockH);
    for (int i = 0; i < n; ++i) {
        const int col = i % columns, row = i / columns;
        PlaceChild(*children[static_cast<std::size_t>(i)],
                   x0 + static_cast<float>(col) * (m_CellSize.x + m_Spacing.x),
                   y0 + static_cast<float>(row) * (m_CellSize.y + m_Spacing.y), m_CellSize.x, m_CellSize.y);
    }
}
