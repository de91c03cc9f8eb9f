/*
 * Lays out a UI tree in two walks: from the leaves up, resizing groups that fit their content,
 * then from the root down, letting enabled groups place their children. Subclasses supply the
 * measuring and placing, and use the helpers here for the child list, inner room, alignment and
 * boxes. A change of settings or membership runs no layout by itself; it only raises the scene's
 * layout version.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

RectTransform* LayoutGroup::GetRectTransform() const {
    return RectTransform::Of(GetTransform());
}

void LayoutGroup::SetFitContent(bool _Width, bool _Height) {
    m_FitWidth = _Width;
    m_FitHeight = _Height;
    SettingsChanged();
}

void LayoutGroup::SettingsChanged() const {
    if (const GameObject* go = GetGameObject()) RectTransform::NoteLayoutChange(go->GetScene());
}

void LayoutGroup::Enlist(Scene& _Scene) {
    RectTransform::NoteLayoutChange(&_Scene);
}

void LayoutGroup::Delist(Scene& _Scene) {
    RectTransform::NoteLayoutChange(&_Scene);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : GetTransform()->Children()) {
        auto* rt = RectTransform::Of(child);
        if (rt && rt->GetGameObject()->activeSelf() && !rt->IsDestroyed()) out.push_back(rt);
    }
    return out;
}

Vec2 LayoutGroup::InnerSize() const {
    const RectTransform* rt = GetRectTransform();
    const Vec2 size = rt ? rt->GetSize() : Vec2{};
    // Padding larger than the rect gives a negative size here.
    return {size.x - m_Padding.left - m_Padding.right, size.y - m_Padding.top - m_Padding.bottom};
}

float LayoutGroup::AlignOffset(bool _Vertical, float _Available, float _Content) const {
    const int index = static_cast<int>(m_ChildAlignment);
    // Index 5 gives step 1 vertically and 2 horizontally, so 40 units of content in 100 start at
    // 30 and 60. Oversized content gets a negative offset unless the step is 0.
    const int step = _Vertical ? index / 3 : index % 3; // 0 start, 1 middle, 2 end
    return (_Available - _Content) * 0.5f * static_cast<float>(step);
}

void LayoutGroup::PlaceChild(RectTransform& _Child, float _X, float _Y, float _W, float _H) const {
    const Vec2 pivot = _Child.GetPivot();
    _Child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    _Child.SetSizeDelta({_W, _H});
    // Anchored y grows upward, hence the minus sign: a 100 x 40 child at (10, 20) with a centred
    // pivot is anchored at (60, -40).
    _Child.SetAnchoredPosition({_X + pivot.x * _W, -(_Y + (1.f - pivot.y) * _H)});
}

void LayoutGroup::FitToContent() {
    RectTransform* rt = GetRectTransform();
    if (!rt || (!m_FitWidth && !m_FitHeight)) return;
    const Vec2 preferred = GetPreferredSize();
    if (m_FitWidth) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, preferred.x);
    if (m_FitHeight) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, preferred.y);
}

void LayoutGroup::ApplyLayout() {
    if (!GetRectTransform()) return;
    // Fitting comes first because Arrange works from the size of the rect.
    FitToContent();
    Arrange();
}

void LayoutGroup::LayoutTree(RectTransform& _Root) {
    FitPass(_Root);
    ArrangePass(_Root);
}

void LayoutGroup::FitPass(RectTransform& _Node) {
    GameObject* go = _Node.GetGameObject();
    if (!go->activeInHierarchy()) return;
    // Nested groups need their fitted size before this one measures its children.
    for (Transform* child : _Node.Children())
        if (auto* rt = RectTransform::Of(child)) FitPass(*rt);
    // The walk reaches every node of a canvas each time anything in it moved.
    go->ForEachEnabledOfKind<LayoutGroup>(Kind::LAYOUT_GROUP,
                                          [](LayoutGroup& _Group) { _Group.FitToContent(); });
}

void LayoutGroup::ArrangePass(RectTransform& _Node) {
    GameObject* go = _Node.GetGameObject();
    if (!go->activeInHierarchy()) return;
    // Parents go first: placing may resize the children, whose own groups then read the new size.
    go->ForEachEnabledOfKind<LayoutGroup>(Kind::LAYOUT_GROUP, [](LayoutGroup& _Group) { _Group.Arrange(); });
    for (Transform* child : _Node.Children())
        if (auto* rt = RectTransform::Of(child)) ArrangePass(*rt);
}
