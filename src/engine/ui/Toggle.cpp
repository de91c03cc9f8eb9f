/*
 * The switch state lives in m_IsOn, and every setter that touches the state or a visual ends in
 * RefreshCheckmark, so the setters may be called in any order. A click goes through SetIsOn, which
 * raises the event after the visuals are up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void Toggle::SetIsOn(bool _On) {
    // An equal value stops here, so a listener that sets the same value back does not loop.
    if (_On == m_IsOn) return;
    SetIsOnWithoutNotify(_On);
    onValueChanged.Raise(m_IsOn);
}

void Toggle::SetIsOnWithoutNotify(bool _On) {
    m_IsOn = _On;
    RefreshCheckmark();
}

void Toggle::SetCheckmark(Graphic* _Graphic) {
    m_Checkmark = _Graphic;
    RefreshCheckmark();
}

void Toggle::SetKnob(RectTransform* _Knob, Vec2 _Off, Vec2 _On) {
    m_Knob = _Knob;
    m_KnobOff = _Off;
    m_KnobOn = _On;
    RefreshCheckmark();
}

void Toggle::RefreshCheckmark() {
    if (Graphic* g = m_Checkmark.Get()) g->SetEnabled(m_IsOn);
    if (RectTransform* knob = m_Knob.Get()) knob->SetAnchoredPosition(m_IsOn ? m_KnobOn : m_KnobOff);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}
