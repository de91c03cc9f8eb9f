#pragma once
// Slider: a value between a minimum and a maximum, set by pressing or dragging along its track
// (the slider's own rect, left to right). A fill stretches from the track's left end to the value
// and a handle stands on it; both are rects the builder gives, placed by their anchors. Whole
// numbers only when asked (a 0-100 volume). onValueChanged tells every new value while the
// pointer moves; onValueCommitted tells the value once the pointer lets go, if the press changed
// it: the moment to store it.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

class RectTransform;

class Slider final : public Selectable {
public:
    Event<float> onValueChanged;
    Event<float> onValueCommitted;

    float GetValue() const { return m_Value; }
    // Held to the range (and rounded, for whole numbers); raises onValueChanged when it changes.
    void SetValue(float _Value);
    // For showing a stored value without reacting to it.
    void SetValueWithoutNotify(float _Value);
    float GetMinValue() const { return m_Min; }
    float GetMaxValue() const { return m_Max; }
    // _Max below _Min is taken as _Min; the value is held to the new range without a notice.
    void SetRange(float _Min, float _Max);
    bool GetWholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool _Whole);
    // Where the value stands in the range: 0 at the minimum, 1 at the maximum.
    float GetNormalizedValue() const;

    void SetFillRect(RectTransform* _Fill);
    void SetHandleRect(RectTransform* _Handle);

    unsigned HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | PointerEvent::DRAG;
    }
    void OnPointerDown(const PointerEventData& _Data) override;
    void OnPointerUp(const PointerEventData& _Data) override;
    void OnBeginDrag(const PointerEventData& _Data) override;
    void OnDrag(const PointerEventData& _Data) override;

private:
    float Held(float _Value) const;
    void FollowPointer(const PointerEventData& _Data);
    void RefreshVisuals();

    float m_Min = 0.f;
    float m_Max = 1.f;
    float m_Value = 0.f;
    bool m_WholeNumbers = false;
    // The value when the held press began.
    float m_PressValue = 0.f;
    bool m_Pressed = false;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
};
