/*
 * Computes shape pixels and fill polygons by arithmetic alone, with no state kept between calls.
 * Rasterize and RasterizeTurned walk the output pixels, express each pixel's centre relative to
 * the shape's centre and store what Coverage returns as alpha. Coverage in turn gets its ramp from
 * SignedDistance. RadialFan stands apart and returns points rather than pixels.
 */
#include "engine/backend/sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

float ShapeRaster::SignedDistance(ShapeKind _Shape, float _Width, float _Height, float _Radius, Vec2 _Point) {
    const float hx = _Width * 0.5f, hy = _Height * 0.5f;
    if (_Shape == ShapeKind::ELLIPSE) {
        const float ax = std::max(hx, 1e-3f), ay = std::max(hy, 1e-3f);
        const float x = _Point.x, y = _Point.y;
        // First-order distance to an ellipse: the implicit function over its gradient's length.
        // Exact for circles, and well within a pixel of the truth near the edge otherwise.
        const float f = x * x / (ax * ax) + y * y / (ay * ay) - 1.f;
        const float g = 2.f * std::sqrt(x * x / (ax * ax * ax * ax) + y * y / (ay * ay * ay * ay));
        // At the centre the gradient vanishes and the division would blow up; the nearest edge
        // there is the shorter half axis away, negative as it is inside.
        if (g < 1e-8f) return -std::min(ax, ay);
        return f / g;
    }
    const float r = std::clamp(_Shape == ShapeKind::ROUNDED_RECTANGLE ? _Radius : 0.f, 0.f, std::min(hx, hy));
    // Absolute values fold the point into one quadrant, and qx, qy measure from the centre of that
    // corner's circle. For 20 x 10 with radius 2, the point (10, 0) gives qx = 2 and qy = -3, so
    // the result is 2 + 0 - 2 = 0: on the edge.
    const float qx = std::fabs(_Point.x) - (hx - r), qy = std::fabs(_Point.y) - (hy - r);
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float ShapeRaster::Coverage(ShapeKind _Shape, float _Width, float _Height, float _Radius, float _Ring,
                            Vec2 _Point) {
    const float d = SignedDistance(_Shape, _Width, _Height, _Radius, _Point);
    const float outer = Mathf::Clamp01(0.5f - d);
    if (_Ring <= 0.f) return outer;
    // The band is the shape minus itself shrunk by _Ring. With _Ring 2, d = -1 gives 1 - 0 = 1 (in
    // the band) and d = -3 gives 1 - 1 = 0 (in the hole).
    return std::max(outer - Mathf::Clamp01(0.5f - (d + _Ring)), 0.f);
}

std::vector<std::uint8_t> ShapeRaster::Rasterize(ShapeKind _Shape, int _Width, int _Height, float _Radius,
                                                 float _Ring) {
    // Every byte starts at 255, so the loop writes only alpha; a negative side counts as 0 and
    // yields no pixels.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(std::max(_Width, 0)) * std::max(_Height, 0) * 4,
                                 255);
    const float cx = _Width * 0.5f, cy = _Height * 0.5f;
    for (int y = 0; y < _Height; ++y)
        for (int x = 0; x < _Width; ++x) {
            const float c = Coverage(_Shape, static_cast<float>(_Width), static_cast<float>(_Height), _Radius,
                                     _Ring, {x + 0.5f - cx, y + 0.5f - cy});
            px[(static_cast<std::size_t>(y) * _Width + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(c * 255.f));
        }
    return px;
}

std::vector<std::uint8_t> ShapeRaster::RasterizeTurned(ShapeKind _Shape, float _Width, float _Height,
                                                       float _Radius, float _Ring, float _Degrees,
                                                       int _OutWidth, int _OutHeight) {
    std::vector<std::uint8_t> px(
        static_cast<std::size_t>(std::max(_OutWidth, 0)) * std::max(_OutHeight, 0) * 4, 255);
    const float r = _Degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    const float cx = _OutWidth * 0.5f, cy = _OutHeight * 0.5f;
    for (int y = 0; y < _OutHeight; ++y)
        for (int x = 0; x < _OutWidth; ++x) {
            // Back into the shape's own frame: the inverse of the on-screen turn (y points down).
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // At 90 degrees a pixel 5 above the centre (dy = -5) samples the shape at x = 5, so
            // the shape's right end points up.
            const Vec2 local{dx * c - dy * s, dx * s + dy * c};
            const float cov = Coverage(_Shape, _Width, _Height, _Radius, _Ring, local);
            px[(static_cast<std::size_t>(y) * _OutWidth + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(cov * 255.f));
        }
    return px;
}

std::vector<Vec2> ShapeRaster::RadialFan(float _Width, float _Height, float _Amount, FillOrigin _Origin,
                                         bool _Clockwise) {
    std::vector<Vec2> out;
    if (_Amount <= 0.f || _Width <= 0.f || _Height <= 0.f) return out;
    const float sweep = std::min(_Amount, 1.f) * 2.f * Mathf::PI;
    const float hx = _Width * 0.5f, hy = _Height * 0.5f;
    // Clock angles: 0 at the top, growing clockwise on screen.
    float start = 0.f;
    switch (_Origin) {
    case FillOrigin::TOP:
        start = 0.f;
        break;
    case FillOrigin::RIGHT:
        start = 0.5f * Mathf::PI;
        break;
    case FillOrigin::BOTTOM:
        start = Mathf::PI;
        break;
    case FillOrigin::LEFT:
        start = 1.5f * Mathf::PI;
        break;
    }
    // Follows a ray from the centre to whichever side it meets first. A ray parallel to a pair of
    // sides never meets them, hence the infinity.
    auto onEdge = [&](float _Clock) {
        const float dx = std::sin(_Clock), dy = -std::cos(_Clock);
        const float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : Mathf::Infinity;
        const float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : Mathf::Infinity;
        const float t = std::min(tx, ty);
        return Vec2{hx + dx * t, hy + dy * t};
    };
    const float corner = std::atan2(hx, hy);
    const float corners[4] = {corner, Mathf::PI - corner, Mathf::PI + corner, 2.f * Mathf::PI - corner};
    std::vector<float> steps{0.f};
    for (float c : corners) {
        float along = _Clockwise ? c - start : start - c;
        along = std::fmod(along, 2.f * Mathf::PI);
        if (along < 0.f) along += 2.f * Mathf::PI;
        // A corner exactly at either end is left out, as 0 and sweep are steps already. A square
        // filled a quarter clockwise from the top has only the corner at 45 degrees inside its
        // sweep: centre, top middle, top right corner, right middle.
        if (along > 0.f && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    out.push_back({hx, hy});
    for (float s : steps)
        out.push_back(onEdge(_Clockwise ? start + s : start - s));
    return out;
}
