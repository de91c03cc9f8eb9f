#pragma once
// Button: raises onClick when pressed and released over it while interactable.
#include "engine/core/Event.h"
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
};
