#pragma once
// PointerHandler: what a UI component implements to receive pointer events from the
// EventSystem. Each event goes to the first component, on the object that was hit or the
// nearest ancestor, that is active, enabled and takes that kind of event: a press on a button's
// label reaches the button, and a drag that starts on a card inside a scroll view reaches the
// scroll view while the press and click still reach the card.
#include "engine/math/Vec2.h"

enum class PointerEvent : unsigned {
    DOWN = 1u << 0,   // OnPointerDown: the press landed here
    UP = 1u << 1,     // OnPointerUp: the press that landed here was released (anywhere)
    CLICK = 1u << 2,  // OnPointerClick: pressed and released over the same handler, no drag between
    DRAG = 1u << 3,   // OnBeginDrag / OnDrag / OnEndDrag: the press moved past the drag threshold
    SCROLL = 1u << 4, // OnScroll: the wheel turned over it
    SELECT = 1u << 5, // OnSelect / OnDeselect: keyboard focus (input fields)
};

constexpr unsigned operator|(PointerEvent _A, PointerEvent _B) {
    return static_cast<unsigned>(_A) | static_cast<unsigned>(_B);
}
constexpr unsigned operator|(unsigned _A, PointerEvent _B) {
    return _A | static_cast<unsigned>(_B);
}

// What a handler learns about the pointer. Positions are screen pixels, bottom-left origin.
struct PointerEventData {
    Vec2 position;           // now
    Vec2 pressPosition;      // where the press began
    Vec2 delta;              // moved since the last frame
    float scrollDelta = 0.f; // wheel lines, positive up
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The PointerEvent bits this handler takes; events of other kinds pass it by.
    virtual unsigned HandledPointerEvents() const = 0;
    // Every hook below is called only for the kinds declared, only while the component is
    // active and enabled, and never on a destroyed one.
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};
