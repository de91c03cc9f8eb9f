#pragma once
// Input: the pointer (mouse or a touch finger, one at a time), keys and typed text, as the frame
// sees them. Positions are screen pixels with the origin at the bottom-left.
//
// Events are queued by the device backend or injected by tests and the autoplay bot, and applied
// at the start of the next frame: a press and a release inside one frame both show that frame
// (down and up), so no click is ever lost.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

enum class KeyCode { NONE, SPACE, ESCAPE, RETURN, BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, TAB, F12 };

// One queued event, as the next frame will apply it.
struct InputEvent {
    // FOCUS_LOST and FOCUS_GAINED: the player left the game's window or came back to it.
    enum class Kind { MOVE, DOWN, UP, SCROLL, KEY_DOWN, KEY_UP, TEXT, FOCUS_LOST, FOCUS_GAINED };
    Kind kind = Kind::MOVE;
    Vec2 position;
    float amount = 0.f;
    KeyCode key = KeyCode::NONE;
    std::string text;
};

class Input final {
public:
    static Vec2 mousePosition() { return s_Pointer; }
    static bool GetMouseButtonDown(int _Button = 0) { return _Button == 0 && s_Down; }
    static bool GetMouseButton(int _Button = 0) { return _Button == 0 && s_Held; }
    static bool GetMouseButtonUp(int _Button = 0) { return _Button == 0 && s_Up; }
    // Wheel or two-finger scroll this frame, in lines (positive is up).
    static float mouseScrollDelta() { return s_Scroll; }
    static bool GetKeyDown(KeyCode _Key);
    static bool GetKey(KeyCode _Key);
    static bool GetKeyUp(KeyCode _Key);
    // Text typed this frame (UTF-8).
    static const std::string& inputString() { return s_Text; }
    // Text entry is on while an input field is being edited (the backend shows an IME then).
    static void SetTextInputActive(bool _Active) { s_TextInputActive = _Active; }
    static bool IsTextInputActive() { return s_TextInputActive; }

    // Queued for the next frame.
    static void InjectPointerMove(Vec2 _Position);
    static void InjectPointerDown(Vec2 _Position);
    static void InjectPointerUp(Vec2 _Position);
    static void InjectScroll(float _Lines);
    static void InjectKey(KeyCode _Key, bool _Down);
    static void InjectText(const std::string& _Utf8);
    // The window lost (hidden, minimised, another window active) or regained the player; the
    // frame that applies it sets Application::IsFocused.
    static void InjectFocus(bool _Focused);
    // A move to a spot, a press and a release there: all applied at the next frame, which sees
    // the button go down and up (a click).
    static void InjectClick(Vec2 _Position);

    // Sees, and may change, each frame's queue just before it is applied: a recording reads it,
    // a replay puts the recorded events in its place. None (the default) applies it as it is.
    using EventFilter = std::function<void(std::vector<InputEvent>&)>;
    static void SetEventFilter(EventFilter _Filter) { s_Filter = std::move(_Filter); }

    // Engine side: clears last frame's edges and applies the queued events.
    static void NewFrame();
    static void Reset();

private:
    using Kind = InputEvent::Kind;
    static constexpr int c_KeyCount = static_cast<int>(KeyCode::F12) + 1;

    static inline std::vector<InputEvent> s_Queue;
    static inline EventFilter s_Filter;
    static inline Vec2 s_Pointer;
    static inline bool s_Down = false, s_Held = false, s_Up = false;
    static inline float s_Scroll = 0.f;
    static inline bool s_KeyHeld[c_KeyCount] = {};
    static inline bool s_KeyDown[c_KeyCount] = {};
    static inline bool s_KeyUp[c_KeyCount] = {};
    static inline std::string s_Text;
    static inline bool s_TextInputActive = false;
};

// The drawable size in pixels: the window's letterboxed game area, or the headless screen.
class Screen final {
public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static void SetSize(int _Width, int _Height) {
        s_Width = _Width > 0 ? _Width : 1;
        s_Height = _Height > 0 ? _Height : 1;
    }

private:
    static inline int s_Width = 540;
    static inline int s_Height = 960;
};
