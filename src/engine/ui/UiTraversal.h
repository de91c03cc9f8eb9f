#pragma once
// UiTraversal: the one walk over a canvas that drawing and hit testing share, so what is drawn
// on top is exactly what is pressed first. Nodes come in draw order (parent, then its children
// in sibling order); inactive branches are skipped; each node sees what its canvas groups and
// the RectMasks above it leave (its own mask clips only its children).
#include <optional>

#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"

class RectTransform;

struct UiNodeState {
    GroupState group;
    std::optional<Rect> clip; // screen pixels, bottom-left origin; none when no mask is above
};

class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    virtual void Visit(RectTransform& _Node, const UiNodeState& _State) = 0;
    // Around the children of a node with a RectMask; _Clip already includes the masks above.
    virtual void BeginClip(const Rect&) {}
    virtual void EndClip() {}
};

class UiTraversal final {
public:
    static void Walk(RectTransform& _Root, UiVisitor& _Visitor);

private:
    static void WalkNode(RectTransform& _Node, const UiNodeState& _Parent, UiVisitor& _Visitor);
};
