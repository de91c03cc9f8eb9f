#pragma once
// RectMask: clips its children, both what is drawn and where presses can land, to its own rect
// (the screen box around it: masks are not meant to be rotated). Masks inside masks clip to the
// overlap of both. Scroll view viewports carry one.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"

class RectMask final : public Component {
public:
    RectMask() {
        m_NeedsUpdate = false;
        SetKind(Kind::RECT_MASK);
    }
    // The clip in screen pixels, bottom-left origin; nothing without a RectTransform.
    Rect GetScreenClip() const;
};
