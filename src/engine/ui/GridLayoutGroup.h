#pragma once
// GridLayoutGroup: children in cells of one fixed size, row by row from the top-left, as many
// columns as fit the width (or a fixed number of columns or rows). The block of used cells is
// placed by the child alignment.
#include "engine/ui/LayoutGroup.h"

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

    Vec2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 _Size) {
        m_CellSize = _Size;
        SettingsChanged();
    }
    Vec2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vec2 _Spacing) {
        m_Spacing = _Spacing;
        SettingsChanged();
    }
    Constraint GetConstraint() const { return m_Constraint; }
    // _Count (at least 1) is the columns or rows of a fixed constraint.
    void SetConstraint(Constraint _Constraint, int _Count = 1);

    // Columns used for _ChildCount children at the current width.
    int ColumnCount(int _ChildCount) const;
    Vec2 GetPreferredSize() const override;

protected:
    void Arrange() override;

private:
    Vec2 m_CellSize{100.f, 100.f};
    Vec2 m_Spacing;
    Constraint m_Constraint = Constraint::FLEXIBLE;
    int m_ConstraintCount = 1;
};
