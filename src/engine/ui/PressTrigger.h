#pragma once
// PressTrigger: reports a press on its object (onPress) and the release of that press, wherever
// the pointer is then (onRelease). A board card starts its drag from one. Disabling the
// component, or a non-interactable canvas group above, stops the reports; the press is still
// caught by the card's graphics.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

class PressTrigger final : public Component, public PointerHandler {
public:
    PressTrigger() { m_NeedsUpdate = false; }

    Event<> onPress;
    Event<> onRelease;

    bool IsPressed() const { return m_Pressed; }

    unsigned HandledPointerEvents() const override { return PointerEvent::DOWN | PointerEvent::UP; }
    void OnPointerDown(const PointerEventData& _Data) override;
    void OnPointerUp(const PointerEventData& _Data) override;

protected:
    void OnDisable() override { m_Pressed = false; }

private:
    bool m_Pressed = false;
};
