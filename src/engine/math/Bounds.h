#pragma once
// Axis-aligned box in world space (centre and half extents): the world bounds of a collider.
#include "engine/math/Vec3.h"

struct Bounds {
    Vec3 center;
    Vec3 extents; // half the size on each axis

    constexpr Bounds() = default;
    constexpr Bounds(Vec3 _Center, Vec3 _Size) : center(_Center), extents(_Size * 0.5f) {}
    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vec3 size() const { return extents * 2.f; }
    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }

    // Closed on every side.
    constexpr bool Contains(Vec3 _Point) const {
        const Vec3 lo = min(), hi = max();
        return _Point.x >= lo.x && _Point.x <= hi.x && _Point.y >= lo.y && _Point.y <= hi.y &&
               _Point.z >= lo.z && _Point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& _Other) const {
        const Vec3 a = min(), b = max(), c = _Other.min(), d = _Other.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
};
