#pragma once
// Toggle: an on/off switch (the settings). A click flips it; the checkmark graphic is drawn only
// while it is on, and a knob, when it has one, stands at its on or its off place, so that a
// switch reads by where its knob is as well as by its colour; onValueChanged tells the new value
// whenever it changes.
#include "engine/core/Event.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Selectable.h"

class RectTransform;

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
    // The knob moves to _On or _Off (anchored positions) as the switch turns.
    void SetKnob(RectTransform* _Knob, Vec2 _Off, Vec2 _On);

    unsigned HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | PointerEvent::CLICK;
    }
    void OnPointerClick(const PointerEventData& _Data) override;

private:
    void RefreshCheckmark();

    bool m_IsOn = false;
    Ref<Graphic> m_Checkmark;
    Ref<RectTransform> m_Knob;
    Vec2 m_KnobOff, m_KnobOn;
};
