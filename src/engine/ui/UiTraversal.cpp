#include "engine/ui/UiTraversal.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

void UiTraversal::Walk(RectTransform& _Root, UiVisitor& _Visitor) {
    // Groups above the root (a walk may start below a canvas) still count.
    UiNodeState start;
    if (const Transform* parent = _Root.GetParent()) start.group = CanvasGroup::Resolve(parent);
    WalkNode(_Root, start, _Visitor);
}

void UiTraversal::WalkNode(RectTransform& _Node, const UiNodeState& _Parent, UiVisitor& _Visitor) {
    GameObject* go = _Node.GetGameObject();
    if (!go->activeInHierarchy() || go->IsDestroyed()) return;
    UiNodeState state = _Parent;
    const RectMask* mask = nullptr;
    // One pass over the components, without the allocation GetComponents makes: this runs for
    // every node, several times a frame.
    for (const auto& c : go->Components()) {
        if (c->IsDestroyed() || !c->IsEnabled()) continue;
        if (c->IsKind(Component::Kind::CANVAS_GROUP))
            state.group.Apply(static_cast<const CanvasGroup&>(*c));
        else if (!mask && c->IsKind(Component::Kind::RECT_MASK))
            mask = static_cast<const RectMask*>(c.get());
    }
    _Visitor.Visit(_Node, state);

    const bool clips = mask != nullptr;
    if (clips) {
        const Rect own = mask->GetScreenClip();
        state.clip = state.clip ? DrawList::Intersect(*state.clip, own) : own;
        _Visitor.BeginClip(*state.clip);
    }
    // Visitors do not change the tree; the index loop only guards against a stale size.
    for (std::size_t i = 0; i < _Node.Children().size(); ++i)
        if (RectTransform* child = RectTransform::Of(_Node.Children()[i])) WalkNode(*child, state, _Visitor);
    if (clips) _Visitor.EndClip();
}
