#pragma once
// Button: raises onClick when pressed and released over it while interactable. A button may be
// bound to keys (Esc on a popup's Close, Enter on its main button): the key presses it as a tap
// would, and only when a tap could, so a key never does what the screen would not let a finger do.
#include "engine/core/Event.h"
#include "engine/platform/Input.h"
#include "engine/ui/Selectable.h"

class Button final : public Selectable {
public:
    Event<> onClick;
    // Raised before each button's own onClick, for what every press shares (its tap sound).
    static inline StaticEvent<Button*> onAnyClick;

    unsigned HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | PointerEvent::CLICK;
    }
    void OnPointerClick(const PointerEventData& _Data) override;

    // What a click does: onAnyClick, then onClick; nothing while not interactable. Whether it did.
    bool Press();

    void BindKey(KeyCode _Key, bool _Bound = true);
    bool IsBoundTo(KeyCode _Key) const;
    // The button bound to _Key that a tap would reach now (interactable, shown, nothing over
    // it), or none. A screen binds a key to one such button at a time; were there several, the
    // first made wins.
    static Button* FindForKey(KeyCode _Key);

private:
    unsigned m_Keys = 0;
};
