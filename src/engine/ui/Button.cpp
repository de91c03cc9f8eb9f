#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onAnyClick.Raise(this);
    onClick.Raise();
}
