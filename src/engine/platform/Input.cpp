/*
 * Turns queued input events into the state that the game polls during a frame. The Inject methods
 * only append to the queue; NewFrame clears the last frame's edges, lets the filter see the queue,
 * then applies the events in order. Held keys, the held button and the pointer position carry over
 * between frames, while edges, scroll and text last for one.
 */
#include "engine/platform/Input.h"

#include <optional>

#include "engine/core/Application.h"

namespace {
// F12 must stay the last KeyCode: the key arrays hold F12 + 1 entries.
int Index(KeyCode _Key) {
    return static_cast<int>(_Key);
}
} // namespace

bool Input::GetKeyDown(KeyCode _Key) {
    return s_KeyDown[Index(_Key)];
}
bool Input::GetKey(KeyCode _Key) {
    return s_KeyHeld[Index(_Key)];
}
bool Input::GetKeyUp(KeyCode _Key) {
    return s_KeyUp[Index(_Key)];
}

void Input::InjectPointerMove(Vec2 _Position) {
    s_Queue.push_back({Kind::MOVE, _Position, 0.f, KeyCode::NONE, {}});
}
void Input::InjectPointerDown(Vec2 _Position) {
    s_Queue.push_back({Kind::DOWN, _Position, 0.f, KeyCode::NONE, {}});
}
void Input::InjectPointerUp(Vec2 _Position) {
    s_Queue.push_back({Kind::UP, _Position, 0.f, KeyCode::NONE, {}});
}
void Input::InjectScroll(float _Lines) {
    s_Queue.push_back({Kind::SCROLL, {}, _Lines, KeyCode::NONE, {}});
}
void Input::InjectKey(KeyCode _Key, bool _Down) {
    s_Queue.push_back({_Down ? Kind::KEY_DOWN : Kind::KEY_UP, {}, 0.f, _Key, {}});
}
void Input::InjectText(const std::string& _Utf8) {
    s_Queue.push_back({Kind::TEXT, {}, 0.f, KeyCode::NONE, _Utf8});
}

void Input::InjectFocus(bool _Focused) {
    s_Queue.push_back({_Focused ? Kind::FOCUS_GAINED : Kind::FOCUS_LOST, {}, 0.f, KeyCode::NONE, {}});
}

void Input::InjectClick(Vec2 _Position) {
    InjectPointerMove(_Position);
    InjectPointerDown(_Position);
    InjectPointerUp(_Position);
}

void Input::NewFrame() {
    s_Down = s_Up = false;
    s_Scroll = 0.f;
    s_Text.clear();
    for (int i = 0; i < c_KeyCount; ++i)
        s_KeyDown[i] = s_KeyUp[i] = false;

    if (s_Filter) s_Filter(s_Queue);
    // Stays empty when no focus event came; of several in one frame, only the last is reported.
    std::optional<bool> focused;
    for (const InputEvent& e : s_Queue) {
        switch (e.kind) {
        case Kind::MOVE:
            s_Pointer = e.position;
            break;
        case Kind::DOWN:
            s_Pointer = e.position;
            // A repeated press while held makes no new edge. A press and release in one frame
            // leave s_Down and s_Up true and s_Held false.
            if (!s_Held) s_Down = true;
            s_Held = true;
            break;
        case Kind::UP:
            s_Pointer = e.position;
            if (s_Held) s_Up = true;
            s_Held = false;
            break;
        case Kind::SCROLL:
            // Scrolls within a frame add up: 1 and then 2 lines read as 3.
            s_Scroll += e.amount;
            break;
        case Kind::KEY_DOWN:
            if (!s_KeyHeld[Index(e.key)]) s_KeyDown[Index(e.key)] = true;
            s_KeyHeld[Index(e.key)] = true;
            break;
        case Kind::KEY_UP:
            // A release with no press before it raises no edge.
            if (s_KeyHeld[Index(e.key)]) s_KeyUp[Index(e.key)] = true;
            s_KeyHeld[Index(e.key)] = false;
            break;
        case Kind::TEXT:
            s_Text += e.text;
            break;
        case Kind::FOCUS_LOST:
        case Kind::FOCUS_GAINED:
            focused = e.kind == Kind::FOCUS_GAINED;
            break;
        }
    }
    s_Queue.clear();
    // Told once the queue is done with: what hears of it may queue input of its own.
    if (focused) Application::SetFocused(*focused);
}

// Also drops the event filter, so a recording or replay must set it again afterwards.
void Input::Reset() {
    s_Queue.clear();
    s_Filter = nullptr;
    s_Pointer = {};
    s_Down = s_Held = s_Up = false;
    s_Scroll = 0.f;
    for (int i = 0; i < c_KeyCount; ++i)
        s_KeyHeld[i] = s_KeyDown[i] = s_KeyUp[i] = false;
    s_Text.clear();
    s_TextInputActive = false;
}
