#pragma once
// LayoutGroup: places the active children of its object (horizontal and vertical lists, grids).
// Children get top-left anchors and the positions (and, where the group controls it, the sizes)
// the group decides; inactive children take no room. A group can also size its own rect to its
// content (fit content), e.g. the content of a scroll view growing with its cards. Canvases run
// the layout before input and drawing whenever something it depends on changed (see
// RectTransform::LayoutVersion): first the groups that fit their content, innermost first, then
// the placement of children, outermost first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"

class RectTransform;

// Room kept free inside the group's rect, in canvas units.
struct Padding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

class LayoutGroup : public Component {
public:
    LayoutGroup() {
        m_NeedsUpdate = false;
        SetKind(Kind::LAYOUT_GROUP);
    }

    const Padding& GetPadding() const { return m_Padding; }
    void SetPadding(const Padding& _Padding) {
        m_Padding = _Padding;
        SettingsChanged();
    }
    // Where the children sit when they do not fill the room (the nine text alignments).
    TextAlign GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAlign _Alignment) {
        m_ChildAlignment = _Alignment;
        SettingsChanged();
    }
    // Resize the group's own rect to its content along these axes.
    void SetFitContent(bool _Width, bool _Height);
    bool GetFitWidth() const { return m_FitWidth; }
    bool GetFitHeight() const { return m_FitHeight; }

    // The size the content needs, padding included, in canvas units.
    virtual Vec2 GetPreferredSize() const = 0;
    // Fits and places now (the canvas does this when the layout changed).
    void ApplyLayout();

    // Runs every enabled group in the active part of the tree under _Root.
    static void LayoutTree(RectTransform& _Root);

protected:
    // Places the children inside the rect.
    virtual void Arrange() = 0;
    RectTransform* GetRectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's box at (_X, _Y) from the group's top-left corner (y down), _W x _H.
    void PlaceChild(RectTransform& _Child, float _X, float _Y, float _W, float _H) const;
    // Where content of the given extent starts within the available extent, per the alignment.
    float AlignOffset(bool _Vertical, float _Available, float _Content) const;
    Vec2 InnerSize() const;
    // A setting changed: the canvas lays out again.
    void SettingsChanged() const;

private:
    // A group that starts or stops taking part changes the layout too.
    void Enlist(Scene& _Scene) final;
    void Delist(Scene& _Scene) final;
    void FitToContent();
    static void FitPass(RectTransform& _Node);
    static void ArrangePass(RectTransform& _Node);

    Padding m_Padding;
    TextAlign m_ChildAlignment = TextAlign::UPPER_LEFT;
    bool m_FitWidth = false;
    bool m_FitHeight = false;
};
