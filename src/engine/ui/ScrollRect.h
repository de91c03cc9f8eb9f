#pragma once
// ScrollRect: a vertical scroll view. The content (a child of the viewport, usually a grid or a
// list that fits its height to its children) moves up and down inside the viewport (the scroll
// view's own rect unless set; give it a RectMask to hide what is outside). Dragging moves the
// content with the pointer, the wheel moves it by the sensitivity per line, and the position is
// clamped so that the content never leaves a gap at either end. After a drag the content glides
// on with decaying speed (inertia). Times are unscaled: scrolling works while the game is paused.
//
// The scroll offset is how far the content's top has moved above the viewport's top, in canvas
// units: 0 at the top, GetMaxScrollOffset() at the bottom. The normalized position is 1 at the top
// and 0 at the bottom.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

class ScrollRect final : public Component, public PointerHandler {
public:
    // The normalized position after every change.
    Event<float> onValueChanged;

    RectTransform* GetContent() const { return m_Content.Get(); }
    void SetContent(RectTransform* _Content) { m_Content = _Content; }
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* _Viewport) { m_Viewport = _Viewport; }
    // Canvas units per wheel line.
    float GetScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float _Units) { m_ScrollSensitivity = _Units; }
    bool GetInertia() const { return m_Inertia; }
    void SetInertia(bool _Inertia) { m_Inertia = _Inertia; }
    // Fraction of the speed kept after one second of gliding.
    void SetDecelerationRate(float _Rate) { m_DecelerationRate = _Rate; }
    float GetVelocity() const { return m_Velocity; }

    float GetScrollOffset() const;
    // Clamped to 0..GetMaxScrollOffset().
    void SetScrollOffset(float _Offset);
    float GetMaxScrollOffset() const;
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float _Position);
    // Stops gliding.
    void StopMovement() { m_Velocity = 0.f; }

    unsigned HandledPointerEvents() const override { return PointerEvent::DRAG | PointerEvent::SCROLL; }
    void OnBeginDrag(const PointerEventData& _Data) override;
    void OnDrag(const PointerEventData& _Data) override;
    void OnEndDrag(const PointerEventData& _Data) override;
    void OnScroll(const PointerEventData& _Data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The pointer's height in the viewport's local space; false if it has none.
    bool PointerY(Vec2 _Screen, float& _Y) const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    float m_ScrollSensitivity = 80.f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_Velocity = 0.f;
    bool m_Dragging = false;
    float m_DragStartOffset = 0.f;
    float m_DragStartY = 0.f;
    float m_PreviousOffset = 0.f;
};
