/*
 * Geometry and colour helpers shared by the graphics: a hit test on the whole rect, the colour
 * blended for drawing, and the conversion of a RectTransform into the draw list's box.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(GetTransform());
}

bool Graphic::Raycast(Vec2 _ScreenPoint) const {
    const RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsScreenPoint(_ScreenPoint);
}

Color Graphic::DrawColor(const Color& _Base, float _Alpha) const {
    Color c = _Base * m_Tint;
    c.a *= _Alpha;
    return c;
}

ScreenBox Graphic::ComputeScreenBox(const RectTransform& _Rect) {
    ScreenBox box;
    const Vec3 scale = _Rect.GetLossyScale();
    const Vec2 size = _Rect.GetSize();
    // The absolute scale keeps mirroring from turning the size negative; its sign survives only in
    // the flip flags.
    const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    box.flipX = scale.x < 0.f;
    box.flipY = scale.y < 0.f;
    box.scaleY = std::fabs(scale.y);
    box.rotation = _Rect.GetRotation();
    // A mirrored axis puts the pivot on the other side of the drawn box.
    const Vec2 pivot = _Rect.GetPivot();
    const float px = box.flipX ? 1.f - pivot.x : pivot.x;
    const float py = box.flipY ? 1.f - pivot.y : pivot.y;
    const Vec3 p = _Rect.GetPosition();
    const float left = p.x - px * w, bottom = p.y - py * h;
    // Flips y to a top-left origin: on a screen 1080 high, bottom 100 and height 50 give 1080 -
    // 100 - 50 = 930.
    box.rect = {left, static_cast<float>(Screen::height()) - bottom - h, w, h};
    box.pivot = {px, 1.f - py};
    return box;
}
