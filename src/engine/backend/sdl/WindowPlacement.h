#pragma once
// WindowPlacement: where the game's window opens, on displays given as rects of the desktop
// (window units, top-left origin; each with its usable part, what panels and docks leave).
// Plain maths, no SDL.
//
// - The first window is the largest 9:16 window that fits the usable area of the first display
//   with a margin above and below (room for its title bar), centred there.
// - A remembered window keeps its size and place while the player can still grab it: its top
//   edge on a display, a stretch of it wide enough to drag. A window whose place is now off every
//   display (a monitor unplugged) opens centred on the first one; one that only overlaps a
//   display out of reach is moved back into it. A remembered size larger than the display is
//   shrunk to fit, keeping its proportions.
#include <optional>
#include <vector>

#include "engine/math/Vec2i.h"

struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const WindowRect&) const = default;
};

struct DisplayArea {
    WindowRect bounds;
    WindowRect usable;
};

class WindowPlacement final {
public:
    // The margin above and below the first window: a share of the usable height, at least this
    // many window units (a title bar).
    static constexpr float c_MarginShare = 0.05f;
    static constexpr int c_MinMargin = 32;
    // The least of a window's top edge that must lie on a display for the player to drag it.
    static constexpr int c_GrabWidth = 64;
    // The smallest window side the game opens (the window's minimum size).
    static constexpr int c_MinSide = 90;

    static WindowRect First(const WindowRect& _Usable);
    // _Size as remembered (or asked for), at _Position when one is remembered; _FitSize shrinks a
    // size too large for the display (a size typed on the command line is kept as asked).
    static WindowRect Restore(Vec2i _Size, std::optional<Vec2i> _Position, bool _FitSize,
                              const std::vector<DisplayArea>& _Displays);
};
