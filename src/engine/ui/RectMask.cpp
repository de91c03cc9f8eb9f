/*
 * Gives the rect's screen box, refusing negative sides first because the corner box would make
 * them positive.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

Rect RectMask::GetScreenClip() const {
    const auto* rt = RectTransform::Of(GetTransform());
    if (!rt) return {};
    const Rect r = rt->GetRect();
    if (!(r.width > 0.f && r.height > 0.f)) return {};
    return rt->GetWorldRect();
}
