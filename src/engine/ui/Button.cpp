/*
 * Makes pointer clicks and bound keys end in the same press, and keeps the bindings as bits of one
 * unsigned. A click arrives through OnPointerClick; for a key, FindForKey merely finds the button
 * and its caller has to call Press.
 */
#include "engine/ui/Button.h"

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace {
static_assert(static_cast<int>(KeyCode::F12) < 32, "a button's keys are bits of an unsigned");

unsigned KeyBit(KeyCode _Key) {
    return 1u << static_cast<unsigned>(_Key);
}
} // namespace

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    // Listeners here run first and must leave this button alive, as its own onClick is raised
    // next.
    onAnyClick.Raise(this);
    onClick.Raise();
    return true;
}

void Button::BindKey(KeyCode _Key, bool _Bound) {
    if (_Bound)
        m_Keys |= KeyBit(_Key);
    else
        m_Keys &= ~KeyBit(_Key);
}

bool Button::IsBoundTo(KeyCode _Key) const {
    return _Key != KeyCode::NONE && (m_Keys & KeyBit(_Key)) != 0;
}

Button* Button::FindForKey(KeyCode _Key) {
    for (Button* button : FindObjectsOfType<Button>())
        if (button->IsBoundTo(_Key) && button->IsInteractable() && EventSystem::TapReaches(button))
            return button;
    return nullptr;
}
