#include "engine/backend/sdl/WindowPlacement.h"

#include <algorithm>

#include "engine/backend/sdl/Letterbox.h"

namespace {
long long Overlap(const WindowRect& _A, const WindowRect& _B) {
    const long long w = std::min(_A.x + _A.w, _B.x + _B.w) - std::max(_A.x, _B.x);
    const long long h = std::min(_A.y + _A.h, _B.y + _B.h) - std::max(_A.y, _B.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The part of a usable area a window's client may take: below room for its title bar.
WindowRect BelowTitle(const WindowRect& _Usable) {
    return {_Usable.x, _Usable.y + WindowPlacement::c_MinMargin, _Usable.w,
            _Usable.h - WindowPlacement::c_MinMargin};
}

// Centred in the area; one too tall for it keeps its top (and title bar) in view.
WindowRect Centred(int _W, int _H, const WindowRect& _Usable) {
    const WindowRect in = BelowTitle(_Usable);
    return {in.x + (in.w - _W) / 2, std::max(in.y + (in.h - _H) / 2, in.y), _W, _H};
}

int Margin(const WindowRect& _Usable) {
    return std::max(WindowPlacement::c_MinMargin,
                    static_cast<int>(_Usable.h * WindowPlacement::c_MarginShare));
}
} // namespace

WindowRect WindowPlacement::First(const WindowRect& _Usable) {
    const int roomW = std::max(_Usable.w - 2 * Margin(_Usable), c_MinSide);
    const int roomH = std::max(_Usable.h - 2 * Margin(_Usable), c_MinSide);
    // The letterbox's own rule gives the largest 9:16 rect in the room left.
    const Rect area = Letterbox::GameArea(roomW, roomH);
    const int w = std::max(static_cast<int>(area.width), c_MinSide);
    const int h = std::max(static_cast<int>(area.height), c_MinSide);
    return {_Usable.x + (_Usable.w - w) / 2, _Usable.y + (_Usable.h - h) / 2, w, h};
}

WindowRect WindowPlacement::Restore(Vec2i _Size, std::optional<Vec2i> _Position, bool _FitSize,
                                    const std::vector<DisplayArea>& _Displays) {
    WindowRect window{_Position ? _Position->x : 0, _Position ? _Position->y : 0,
                      std::max(_Size.x, c_MinSide), std::max(_Size.y, c_MinSide)};
    if (_Displays.empty()) return window;

    // The display it overlaps most; the first one when it overlaps none.
    std::size_t best = 0;
    long long bestOverlap = 0;
    if (_Position)
        for (std::size_t i = 0; i < _Displays.size(); ++i)
            if (const long long o = Overlap(window, _Displays[i].bounds); o > bestOverlap) {
                bestOverlap = o;
                best = i;
            }
    const WindowRect& usable = _Displays[best].usable;
    const WindowRect room = BelowTitle(usable);

    if (_FitSize && (window.w > room.w || window.h > room.h)) {
        const double scale =
            std::min(static_cast<double>(room.w) / window.w, static_cast<double>(room.h) / window.h);
        window.w = std::max(static_cast<int>(window.w * scale), c_MinSide);
        window.h = std::max(static_cast<int>(window.h * scale), c_MinSide);
    }
    if (!_Position || bestOverlap == 0) return Centred(window.w, window.h, usable);

    const int topOverlap = std::min(window.x + window.w, usable.x + usable.w) - std::max(window.x, usable.x);
    const bool reachable = window.y >= usable.y && window.y < usable.y + usable.h - c_MinMargin &&
                           topOverlap >= std::min(c_GrabWidth, window.w);
    if (reachable) return window;
    // Back inside the room, as near as it fits to where it was.
    window.x = std::clamp(window.x, room.x, std::max(room.x, room.x + room.w - window.w));
    window.y = std::clamp(window.y, room.y, std::max(room.y, room.y + room.h - window.h));
    return window;
}
