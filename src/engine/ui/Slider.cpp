/*
 * Turns pointer positions along the track into a value and shows that value through the anchors of
 * the fill and the handle. Whatever sets the value passes through Held, which keeps it in range,
 * and then RefreshVisuals. A press remembers its starting value, so that the release can tell
 * whether there is anything to commit.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

float Slider::Held(float _Value) const {
    // NaN would pass through the clamp and, being unequal even to itself, count as a change on
    // every set.
    if (std::isnan(_Value)) return m_Value;
    const float held = std::clamp(_Value, m_Min, m_Max);
    // Rounding can leave the range, hence the second clamp: in 0.5 to 2.5, the value 2.5 rounds to
    // 3 and comes back to 2.
    return m_WholeNumbers ? std::clamp(std::round(held), std::ceil(m_Min), std::floor(m_Max)) : held;
}

void Slider::SetValue(float _Value) {
    const float held = Held(_Value);
    if (held == m_Value) return;
    SetValueWithoutNotify(held);
    onValueChanged.Raise(m_Value);
}

void Slider::SetValueWithoutNotify(float _Value) {
    m_Value = Held(_Value);
    RefreshVisuals();
}

void Slider::SetRange(float _Min, float _Max) {
    if (std::isnan(_Min) || std::isnan(_Max)) return;
    m_Min = _Min;
    m_Max = std::max(_Min, _Max);
    SetValueWithoutNotify(m_Value);
}

void Slider::SetWholeNumbers(bool _Whole) {
    m_WholeNumbers = _Whole;
    SetValueWithoutNotify(m_Value);
}

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero.
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.f;
}

void Slider::SetFillRect(RectTransform* _Fill) {
    m_Fill = _Fill;
    RefreshVisuals();
}

void Slider::SetHandleRect(RectTransform* _Handle) {
    m_Handle = _Handle;
    RefreshVisuals();
}

void Slider::RefreshVisuals() {
    const float t = GetNormalizedValue();
    if (RectTransform* fill = m_Fill.Get()) fill->SetAnchors({0.f, 0.f}, {t, 1.f});
    if (RectTransform* handle = m_Handle.Get()) handle->SetAnchors({t, 0.5f}, {t, 0.5f});
}

void Slider::FollowPointer(const PointerEventData& _Data) {
    if (!IsInteractable()) return;
    const auto* track = static_cast<const RectTransform*>(GetTransform());
    Vec2 local;
    if (!track->ScreenPointToLocal(_Data.position, local)) return;
    const Rect rect = track->GetRect();
    if (rect.width <= 0.f) return;
    // With xMin -100 and width 200, a local x of -50 gives 0.25, which is 25 in a range of 0 to
    // 100. Past either end the value stays at the limit.
    const float t = std::clamp((local.x - rect.xMin()) / rect.width, 0.f, 1.f);
    SetValue(m_Min + t * (m_Max - m_Min));
}

void Slider::OnPointerDown(const PointerEventData& _Data) {
    Selectable::OnPointerDown(_Data);
    if (!IsInteractable()) return;
    m_Pressed = true;
    // Taken before FollowPointer, or the jump to the pressed point would not count as a change.
    m_PressValue = m_Value;
    FollowPointer(_Data);
}

void Slider::OnPointerUp(const PointerEventData& _Data) {
    Selectable::OnPointerUp(_Data);
    // Tests the press, not IsInteractable, so a slider disabled while held still commits what was
    // changed.
    if (!m_Pressed) return;
    m_Pressed = false;
    if (m_Value != m_PressValue) onValueCommitted.Raise(m_Value);
}

void Slider::OnBeginDrag(const PointerEventData& _Data) {
    FollowPointer(_Data);
}

void Slider::OnDrag(const PointerEventData& _Data) {
    FollowPointer(_Data);
}
