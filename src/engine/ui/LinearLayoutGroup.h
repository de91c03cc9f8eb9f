#pragma once
// LinearLayoutGroup: children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup),
// in sibling order, spacing between them. Controlling the child size along the line shares the
// room equally between the children; across it, stretches each child to the room.
#include "engine/ui/LayoutGroup.h"

class LinearLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float _Spacing) {
        m_Spacing = _Spacing;
        SettingsChanged();
    }
    bool GetControlChildWidth() const { return m_ControlWidth; }
    bool GetControlChildHeight() const { return m_ControlHeight; }
    void SetControlChildSize(bool _Width, bool _Height);

    Vec2 GetPreferredSize() const override;

protected:
    explicit LinearLayoutGroup(bool _Vertical) : m_Vertical(_Vertical) {}
    void Arrange() override;

private:
    bool m_Vertical;
    float m_Spacing = 0.f;
    bool m_ControlWidth = false;
    bool m_ControlHeight = false;
};
