/*
 * Holds no scroll position of its own: the offset is measured from where the content stands in the
 * viewport, and SetScrollOffset changes it by shifting the content's anchored position, clamped,
 * then raises onValueChanged. Drags, the wheel and the normalized position all go through it.
 * LateUpdate measures the speed while a drag lasts, spends it as a glide afterwards, and otherwise
 * clamps the position again each frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
// Below this speed (canvas units a second) gliding stops.
constexpr float c_StopSpeed = 1.f;
} // namespace

RectTransform* ScrollRect::GetViewport() const {
    if (RectTransform* v = m_Viewport.Get()) return v;
    return RectTransform::Of(GetTransform());
}

bool ScrollRect::PointerY(Vec2 _Screen, float& _Y) const {
    const RectTransform* viewport = GetViewport();
    Vec2 local;
    if (!viewport || !viewport->ScreenPointToLocal(_Screen, local)) return false;
    _Y = local.y;
    return true;
}

float ScrollRect::GetScrollOffset() const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = GetViewport();
    if (!content || !viewport) return 0.f;
    Vec2 top;
    // Corner 1 serves as the content's top. Local y grows upwards, so a top 50 units above the
    // viewport's reads as 50.
    if (!viewport->ScreenPointToLocal(content->GetWorldCorners()[1], top)) return 0.f;
    return top.y - viewport->GetRect().yMax();
}

float ScrollRect::GetMaxScrollOffset() const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = GetViewport();
    if (!content || !viewport) return 0.f;
    // The content's own scale counts: 1000 units at scale 0.5 in a viewport 300 high leave 200 to
    // scroll. Shorter content gives 0, which pins it to the top.
    const float contentHeight = content->GetSize().y * content->GetLocalScale().y;
    return std::max(0.f, contentHeight - viewport->GetSize().y);
}

void ScrollRect::SetScrollOffset(float _Offset) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const float target = std::clamp(_Offset, 0.f, GetMaxScrollOffset());
    const float move = target - GetScrollOffset();
    // Without a move there is no event, so LateUpdate can call this every frame without flooding
    // listeners.
    if (move == 0.f) return;
    // The content's parent is the viewport (or shares its units), so offsets move it one to one.
    content->SetAnchoredPosition(content->GetAnchoredPosition() + Vec2{0.f, move});
    onValueChanged.Raise(GetVerticalNormalizedPosition());
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    const float range = GetMaxScrollOffset();
    if (range <= 0.f) return 1.f;
    return std::clamp(1.f - GetScrollOffset() / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float _Position) {
    m_Velocity = 0.f;
    SetScrollOffset((1.f - std::clamp(_Position, 0.f, 1.f)) * GetMaxScrollOffset());
}

void ScrollRect::OnBeginDrag(const PointerEventData& _Data) {
    // The press began where the drag did; measuring from there keeps the threshold's distance.
    if (!PointerY(_Data.pressPosition, m_DragStartY)) return;
    m_Dragging = true;
    m_Velocity = 0.f;
    m_DragStartOffset = GetScrollOffset();
    m_PreviousOffset = m_DragStartOffset;
}

void ScrollRect::OnDrag(const PointerEventData& _Data) {
    float y;
    if (!m_Dragging || !PointerY(_Data.position, y)) return;
    // Worked out from the drag's start, not the last event, so clamping adds up no error. A start
    // offset of 100 and a pointer risen by 30 give 130.
    SetScrollOffset(m_DragStartOffset + (y - m_DragStartY));
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    m_Dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& _Data) {
    // Wheel up shows what is above: the content moves down.
    m_Velocity = 0.f;
    SetScrollOffset(GetScrollOffset() - _Data.scrollDelta * m_ScrollSensitivity);
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = 0.f;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    float offset = GetScrollOffset();
    if (m_Dragging) {
        if (dt > 0.f) {
            const float speed = (offset - m_PreviousOffset) / dt;
            // Smooths out jerky frames: at 0.02 s a frame, a fifth of the difference is taken
            // over. The cap at 1 keeps a long frame from overshooting.
            m_Velocity += (speed - m_Velocity) * std::min(1.f, dt * 10.f);
        }
    } else if (m_Inertia && m_Velocity != 0.f && dt > 0.f) {
        const float next = offset + m_Velocity * dt;
        // The power of dt makes the decay independent of the frame rate: at 0.135, half a second
        // leaves about 0.37 of the speed.
        m_Velocity *= std::pow(m_DecelerationRate, dt);
        if (std::fabs(m_Velocity) < c_StopSpeed || next <= 0.f || next >= GetMaxScrollOffset())
            m_Velocity = 0.f;
        SetScrollOffset(next);
    } else {
        // The content may have shrunk under a position that was valid.
        SetScrollOffset(offset);
    }
    // Read back after clamping, so the next speed counts only distance really moved.
    m_PreviousOffset = GetScrollOffset();
}
