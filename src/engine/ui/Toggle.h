#pragma once
// Toggle: an on/off switch (the vibration setting). A click flips it; the checkmark graphic is
// drawn only while it is on; onValueChanged tells the new value whenever it changes.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool _On);
    // For showing a stored value without reacting to it.
    void SetIsOnWithoutNotify(bool _On);
    Graphic* GetCheckmark() const { return m_Checkmark.Get(); }
    void SetCheckmark(Graphic* _Graphic);

    unsigned HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | PointerEvent::CLICK;
    }
    void OnPointerClick(const PointerEventData& _Data) override;

private:
    void RefreshCheckmark();

    bool m_IsOn = false;
    Ref<Graphic> m_Checkmark;
};
