#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

void Toggle::SetIsOn(bool _On) {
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

void Toggle::RefreshCheckmark() {
    if (Graphic* g = m_Checkmark.Get()) g->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}
