/*
 * Computes UI rects from anchors, pivot and size delta, and keeps the anchored position in step
 * with the transform's local position. Sizes are not stored but worked out through the chain of
 * parent rects on each request. The anchor, pivot and size setters adopt a position written from
 * outside, change their value, rewrite local positions down the tree and raise the scene's layout
 * version. Screen queries map the rect's corners out, or the screen point in.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
// A screen area below this (in square pixels) counts as nothing: a rect scaled to 0 in one axis
// must not swallow presses, and its inverse transform does not exist.
constexpr float c_MinArea = 1e-6f;

float Cross(Vec2 _A, Vec2 _B) {
    return _A.x * _B.y - _A.y * _B.x;
}
} // namespace

namespace {
struct LayoutState {
    std::uint64_t version = 0;
};
} // namespace

std::uint64_t RectTransform::LayoutVersion(Scene& _Scene) {
    return _Scene.State<LayoutState>().version;
}

void RectTransform::NoteLayoutChange(Scene* _Scene) {
    if (_Scene) ++_Scene->State<LayoutState>().version;
}

void RectTransform::OnChanged() {
    if (const GameObject* go = GetGameObject()) NoteLayoutChange(go->GetScene());
}

RectTransform* RectTransform::GetParentRect() const {
    return Of(GetParent());
}

Rect RectTransform::GetRect() const {
    const Vec2 size = GetSize();
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::GetSize() const {
    const RectTransform* parent = GetParentRect();
    const Vec2 parentSize = parent ? parent->GetSize() : Vec2{};
    // With a parent 200 wide, anchors 0 to 1 and a delta of -20 give 180; equal anchors cancel the
    // parent's share and leave the delta alone.
    return {parentSize.x * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
            parentSize.y * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = GetParentRect();
    // Under a plain Transform (or at the root) the parent "rect" is the point at its origin.
    const Rect pr = parent ? parent->GetRect() : Rect{};
    const Vec2 a0{pr.x + m_AnchorMin.x * pr.width, pr.y + m_AnchorMin.y * pr.height};
    const Vec2 a1{pr.x + m_AnchorMax.x * pr.width, pr.y + m_AnchorMax.y * pr.height};
    // The pivot picks the point between the two anchors. In a parent 200 wide with a centred
    // pivot, anchors 0.25 and 0.75 lie at -50 and 50, so pivot 0 gives -50 and pivot 0.5 gives 0.
    return {a0.x + (a1.x - a0.x) * m_Pivot.x, a0.y + (a1.y - a0.y) * m_Pivot.y};
}

void RectTransform::AdoptExternalMove() const {
    const Vec3 local = GetLocalPosition();
    // Equality with the last applied position means nobody else moved the transform. If the anchor
    // reference is 50 and local x was changed from 60 to 75, the anchored x becomes 25.
    if (local.x == m_AppliedLocal.x && local.y == m_AppliedLocal.y) return;
    m_AnchoredPosition = Vec2{local.x, local.y} - AnchorReference();
    m_AppliedLocal = {local.x, local.y};
}

void RectTransform::ApplyPosition() {
    AdoptExternalMove();
    const Vec2 p = AnchorReference() + m_AnchoredPosition;
    // Only x and y follow the anchors; z keeps what was set through Transform.
    SetLocalPosition({p.x, p.y, GetLocalPosition().z});
    m_AppliedLocal = p;
}

void RectTransform::ApplyTree() {
    ApplyPosition();
    for (Transform* child : Children())
        if (RectTransform* rt = Of(child)) rt->ApplyTree();
}

void RectTransform::OnParentChanged() {
    ApplyTree();
}

Vec2 RectTransform::GetAnchoredPosition() const {
    AdoptExternalMove();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 _Position) {
    // Without this, ApplyPosition would find the outside move still pending and overwrite the new
    // value with it.
    AdoptExternalMove();
    m_AnchoredPosition = _Position;
    ApplyPosition();
}

void RectTransform::SetAnchorMin(Vec2 _Anchor) {
    SetAnchors(_Anchor, m_AnchorMax);
}
void RectTransform::SetAnchorMax(Vec2 _Anchor) {
    SetAnchors(m_AnchorMin, _Anchor);
}

void RectTransform::SetAnchors(Vec2 _Min, Vec2 _Max) {
    // Setting the same values again raises no layout version, so a repeated layout does not
    // trigger another through here.
    if (_Min == m_AnchorMin && _Max == m_AnchorMax) return;
    // The outside move has to be converted with the old anchors, before they change the reference
    // point.
    AdoptExternalMove();
    m_AnchorMin = _Min;
    m_AnchorMax = _Max;
    ApplyTree();
    OnChanged();
}

void RectTransform::SetPivot(Vec2 _Pivot) {
    if (_Pivot == m_Pivot) return;
    AdoptExternalMove();
    m_Pivot = _Pivot;
    ApplyTree();
    OnChanged();
}

void RectTransform::SetSizeDelta(Vec2 _Size) {
    if (_Size == m_SizeDelta) return;
    AdoptExternalMove();
    m_SizeDelta = _Size;
    ApplyTree();
    OnChanged();
}

void RectTransform::FillParent() {
    AdoptExternalMove();
    m_AnchorMin = {0.f, 0.f};
    m_AnchorMax = {1.f, 1.f};
    m_SizeDelta = {0.f, 0.f};
    m_AnchoredPosition = {0.f, 0.f};
    ApplyTree();
    OnChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis _Axis, float _Size) {
    const RectTransform* parent = GetParentRect();
    const Vec2 parentSize = parent ? parent->GetSize() : Vec2{};
    Vec2 delta = m_SizeDelta;
    if (_Axis == Axis::HORIZONTAL)
        delta.x = _Size - parentSize.x * (m_AnchorMax.x - m_AnchorMin.x);
    else
        delta.y = _Size - parentSize.y * (m_AnchorMax.y - m_AnchorMin.y);
    SetSizeDelta(delta);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    AdoptExternalMove();
    const Rect r = GetRect();
    const Vec2 local[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vec3 w = TransformPoint({local[i].x, local[i].y, 0.f});
        out[static_cast<std::size_t>(i)] = {w.x, w.y};
    }
    return out;
}

Rect RectTransform::GetWorldRect() const {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vec2 RectTransform::GetWorldCenter() const {
    const auto c = GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the rect's centre even when rotated,
    // wherever the pivot is.
    return (c[0] + c[2]) * 0.5f;
}

bool RectTransform::ScreenPointToLocal(Vec2 _ScreenPoint, Vec2& _Local) const {
    AdoptExternalMove();
    // A transform that squashes the plane to a line or a point has no inverse.
    const Vec3 ux = TransformVector({1.f, 0.f, 0.f}), uy = TransformVector({0.f, 1.f, 0.f});
    // This is the screen area of one local unit square. On failure _Local is left untouched.
    if (std::fabs(ux.x * uy.y - ux.y * uy.x) < c_MinArea) return false;
    const Vec3 l = InverseTransformPoint({_ScreenPoint.x, _ScreenPoint.y, 0.f});
    _Local = {l.x, l.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 _ScreenPoint) const {
    const Rect r = GetRect();
    if (!(r.width > 0.f && r.height > 0.f)) return false;
    const auto c = GetWorldCorners();
    // Here the area is that of the whole rect, spanned by its bottom and left edges.
    if (std::fabs(Cross(c[3] - c[0], c[1] - c[0])) < c_MinArea) return false;
    Vec2 local;
    if (!ScreenPointToLocal(_ScreenPoint, local)) return false;
    return r.Contains(local);
}
