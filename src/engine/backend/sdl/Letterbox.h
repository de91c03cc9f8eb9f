#pragma once
// Letterbox: where the 9:16 game area sits in a window of any size (the largest such rect,
// centred, bars around it) and how window pixels map into it. Plain maths, no SDL.
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

class Letterbox final {
public:
    static constexpr int c_AspectWidth = 9;
    static constexpr int c_AspectHeight = 16;

    // In whole output pixels, top-left origin; at least 1 x 1.
    static Rect GameArea(int _OutputWidth, int _OutputHeight);
    // An output pixel (top-left origin) as a game-area point with the origin at the bottom-left,
    // the way Input reports the pointer. Points on the bars fall outside 0..size.
    static Vec2 ToGame(const Rect& _Area, Vec2 _Output) {
        return {_Output.x - _Area.x, _Area.height - (_Output.y - _Area.y)};
    }
};
