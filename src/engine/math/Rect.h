#pragma once
// Axis-aligned rectangle from its minimum corner (x, y) and its size: screen areas, board limits,
// sprite mask rectangles.
#include <algorithm>

#include "engine/math/Vec2.h"

struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float _X, float _Y, float _Width, float _Height)
        : x(_X), y(_Y), width(_Width), height(_Height) {}
    constexpr Rect(Vec2 _Position, Vec2 _Size)
        : x(_Position.x), y(_Position.y), width(_Size.x), height(_Size.y) {}
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect MinMaxRect(float _XMin, float _YMin, float _XMax, float _YMax) {
        return {_XMin, _YMin, _XMax - _XMin, _YMax - _YMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 min() const { return {xMin(), yMin()}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Half-open on the maximum sides, so a point on the edge shared by two tiled rectangles
    // belongs to exactly one of them. A rectangle of negative size contains nothing.
    constexpr bool Contains(Vec2 _Point) const {
        return _Point.x >= xMin() && _Point.x < xMax() && _Point.y >= yMin() && _Point.y < yMax();
    }
    // Shares some area; rectangles that only touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& _Other) const {
        return _Other.xMax() > xMin() && _Other.xMin() < xMax() && _Other.yMax() > yMin() &&
               _Other.yMin() < yMax();
    }
};
