/*
 * Lays children out along one line, with the same code serving rows and columns: sizes are handled
 * as along and across the line, and turned back into x and y at the end. Measuring reads the
 * children's current sizes. Arranging settles all the sizes first, then walks the line placing one
 * child after another.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

void LinearLayoutGroup::SetControlChildSize(bool _Width, bool _Height) {
    m_ControlWidth = _Width;
    m_ControlHeight = _Height;
    SettingsChanged();
}

Vec2 LinearLayoutGroup::GetPreferredSize() const {
    const auto children = LayoutChildren();
    float along = 0.f, across = 0.f;
    for (const RectTransform* c : children) {
        const Vec2 s = c->GetSize();
        along += m_Vertical ? s.y : s.x;
        across = std::max(across, m_Vertical ? s.x : s.y);
    }
    // The count is unsigned, so subtracting 1 for an empty list would wrap to a huge number.
    if (!children.empty()) along += m_Spacing * static_cast<float>(children.size() - 1);
    const Padding& p = GetPadding();
    const Vec2 content = m_Vertical ? Vec2{across, along} : Vec2{along, across};
    return {content.x + p.left + p.right, content.y + p.top + p.bottom};
}

void LinearLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const Vec2 inner = InnerSize();
    const float innerAlong = m_Vertical ? inner.y : inner.x;
    const float innerAcross = m_Vertical ? inner.x : inner.y;
    const bool controlAlong = m_Vertical ? m_ControlHeight : m_ControlWidth;
    const bool controlAcross = m_Vertical ? m_ControlWidth : m_ControlHeight;
    const float gaps = m_Spacing * static_cast<float>(children.size() - 1);
    // Three children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each. When the gaps
    // alone exceed the room, the share stops at 0.
    const float shared = std::max(0.f, (innerAlong - gaps) / static_cast<float>(children.size()));

    std::vector<Vec2> sizes; // (along, across) per child
    float total = gaps;
    for (const RectTransform* c : children) {
        const Vec2 s = c->GetSize();
        const float along = controlAlong ? shared : (m_Vertical ? s.y : s.x);
        const float across = controlAcross ? innerAcross : (m_Vertical ? s.x : s.y);
        sizes.push_back({along, across});
        total += along;
    }

    const Padding& p = GetPadding();
    // The alignment offset needs the total of all children and gaps, which is why the sizes were
    // collected before placing.
    float pos = (m_Vertical ? p.top : p.left) + AlignOffset(m_Vertical, innerAlong, total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float along = sizes[i].x, across = sizes[i].y;
        // Across the line each child is aligned by its own extent, so the axis flag is inverted.
        const float cross = (m_Vertical ? p.left : p.top) + AlignOffset(!m_Vertical, innerAcross, across);
        if (m_Vertical)
            PlaceChild(*children[i], cross, pos, across, along);
        else
            PlaceChild(*children[i], pos, cross, along, across);
        pos += along + m_Spacing;
    }
}
