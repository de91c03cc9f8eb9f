#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>

Rect Letterbox::GameArea(int _OutputWidth, int _OutputHeight) {
    const int ow = std::max(_OutputWidth, 1), oh = std::max(_OutputHeight, 1);
    // Integer maths so a 540 x 960 window is exactly its own game area, no half-pixel bars.
    int w = ow, h = static_cast<int>(static_cast<long long>(ow) * c_AspectHeight / c_AspectWidth);
    if (h > oh) {
        h = oh;
        w = static_cast<int>(static_cast<long long>(oh) * c_AspectWidth / c_AspectHeight);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {static_cast<float>((ow - w) / 2), static_cast<float>((oh - h) / 2), static_cast<float>(w),
            static_cast<float>(h)};
}
