/*
 * Raises a press only while the canvas group state allows interaction; a release without an
 * accepted press stays silent.
 */
#include "engine/ui/PressTrigger.h"

#include "engine/ui/CanvasGroup.h"

void PressTrigger::OnPointerDown(const PointerEventData&) {
    if (!CanvasGroup::Resolve(GetTransform()).interactable) return;
    m_Pressed = true;
    onPress.Raise();
}

void PressTrigger::OnPointerUp(const PointerEventData&) {
    if (!m_Pressed) return;
    m_Pressed = false;
    onRelease.Raise();
}
