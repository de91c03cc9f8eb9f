#pragma once
// RectTransform: the transform of a UI element, a rectangle placed relative to its parent's
// rectangle. The anchors are fractions of the parent rect; when both are equal the element has a
// fixed size (sizeDelta) and sits at anchoredPosition from that anchor point; when they differ
// the element stretches with its parent, sizeDelta being how much larger than the anchored span
// it is. The pivot (fractions of the element's own rect) is the point that anchoredPosition
// places, and the centre of rotation and scale.
//
// World space for UI is screen pixels with the origin at the bottom-left, the same space as
// Input::mousePosition: a Canvas scales its root to the screen (see Canvas).
//
// The anchored position and the Transform's local position are kept in step: every setter here
// updates the local position at once (and those of the descendants whose rects depend on this
// one), and a local or world position written through Transform (dragging a card to the pointer,
// SetParent keeping the world position) is adopted as the new anchored position.
#include <array>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

class RectTransform final : public Transform {
public:
    enum class Axis { HORIZONTAL, VERTICAL };

    Vec2 GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vec2 _Anchor);
    Vec2 GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vec2 _Anchor);
    void SetAnchors(Vec2 _Min, Vec2 _Max);
    Vec2 GetPivot() const { return m_Pivot; }
    void SetPivot(Vec2 _Pivot);
    Vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vec2 _Position);
    Vec2 GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 _Size);
    // Stretches over the whole parent rect (anchors 0..1, no offsets).
    void FillParent();
    // Gives the rect this size along one axis, keeping the anchors (sizeDelta absorbs it).
    void SetSizeWithCurrentAnchors(Axis _Axis, float _Size);

    // The rect in local space: its origin is the pivot. Width or height may be zero or negative
    // (nothing is drawn or hit then).
    Rect GetRect() const;
    Vec2 GetSize() const;
    // Corners in screen pixels (bottom-left origin): bottom-left, top-left, top-right,
    // bottom-right, through rotation and scale.
    std::array<Vec2, 4> GetWorldCorners() const;
    // The screen-space box around the corners.
    Rect GetWorldRect() const;
    Vec2 GetWorldCenter() const;
    // Whether the screen point falls inside the rect (half-open on the far edges). A rect with
    // no area, or scaled to nothing, contains no point.
    bool ContainsScreenPoint(Vec2 _ScreenPoint) const;
    // The screen point in this rect's local space (pivot at the origin); false when the rect is
    // scaled to nothing and no such point exists.
    bool ScreenPointToLocal(Vec2 _ScreenPoint, Vec2& _Local) const;

    // The parent's RectTransform, if the parent has one.
    RectTransform* GetParentRect() const;

    // Canvases lay out again only when something their layout reads changed: every change to a
    // RectTransform (its values, parent, order, activation) or to a layout group's settings
    // raises the scene's layout version, and a canvas compares it with the one it last laid
    // out at.
    static std::uint64_t LayoutVersion(Scene& _Scene);
    static void NoteLayoutChange(Scene* _Scene);

    RectTransform() {
        m_ReportsChanges = true;
        SetKind(Kind::RECT_TRANSFORM);
    }
    // _Transform as a RectTransform, if it is one.
    static RectTransform* Of(Transform* _Transform) {
        return _Transform && _Transform->IsKind(Kind::RECT_TRANSFORM)
                   ? static_cast<RectTransform*>(_Transform)
                   : nullptr;
    }
    static const RectTransform* Of(const Transform* _Transform) {
        return _Transform && _Transform->IsKind(Kind::RECT_TRANSFORM)
                   ? static_cast<const RectTransform*>(_Transform)
                   : nullptr;
    }

protected:
    // A new parent changes where the anchors are; a world position kept by SetParent is adopted.
    void OnParentChanged() override;
    void OnChanged() override;

private:
    // Where the anchors put the pivot before anchoredPosition, in the parent's local space.
    Vec2 AnchorReference() const;
    // Takes over a local position that was changed through Transform since the last update.
    void AdoptExternalMove() const;
    // Writes the local position for the current anchored position.
    void ApplyPosition();
    // ApplyPosition here and below: this rect's size or pivot changed, so children's anchors moved.
    void ApplyTree();

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta{100.f, 100.f};
    mutable Vec2 m_AnchoredPosition;
    // The local x, y this component last wrote, to notice writes made through Transform.
    mutable Vec2 m_AppliedLocal;
};
