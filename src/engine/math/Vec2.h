/*
 * A small value type passed by copy: the arithmetic is componentwise and constexpr, while what
 * needs a square root or trigonometry runs through std functions and is not. Distance and
 * Normalized both build on Magnitude. Vec3 reuses Rotate for its turn about z, so a change of
 * sense here changes it there too.
 */
#pragma once
// 2D float vector for world and screen positions.
#include <cmath>

#include "engine/math/Mathf.h"

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float _X, float _Y) : x(_X), y(_Y) {}

    constexpr Vec2 operator+(Vec2 _O) const { return {x + _O.x, y + _O.y}; }
    constexpr Vec2 operator-(Vec2 _O) const { return {x - _O.x, y - _O.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float _S) const { return {x * _S, y * _S}; }
    constexpr Vec2 operator/(float _S) const { return {x / _S, y / _S}; }
    constexpr Vec2& operator+=(Vec2 _O) {
        x += _O.x;
        y += _O.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 _O) {
        x -= _O.x;
        y -= _O.y;
        return *this;
    }
    constexpr Vec2& operator*=(float _S) {
        x *= _S;
        y *= _S;
        return *this;
    }
    // Exact comparison per component, with no tolerance: results of different roundings differ,
    // and a NaN component makes a vector unequal to itself.
    constexpr bool operator==(const Vec2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; compare it with a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vec2 Normalized() const {
        const float m = Magnitude();
        // Too short a vector gives zero rather than a division by almost nothing, so callers can't
        // assume length 1. A NaN length fails the test and gives zero too. (3, 4) has length 5 and
        // gives (0.6, 0.8).
        return m > 1e-8f ? Vec2{x / m, y / m} : Vec2{};
    }
    static constexpr float Dot(Vec2 _A, Vec2 _B) { return _A.x * _B.x + _A.y * _B.y; }
    static float Distance(Vec2 _A, Vec2 _B) { return (_A - _B).Magnitude(); }
    static constexpr Vec2 Lerp(Vec2 _A, Vec2 _B, float _T) { return _A + (_B - _A) * _T; }
    static constexpr Vec2 Scale(Vec2 _A, Vec2 _B) { return {_A.x * _B.x, _A.y * _B.y}; }
    // Counter-clockwise by _Degrees, the same sense as Transform rotations (fan shots, spread).
    static Vec2 Rotate(Vec2 _V, float _Degrees) {
        const float r = _Degrees * Mathf::Deg2Rad;
        const float c = std::cos(r), s = std::sin(r);
        // (1, 0) turned by 90 degrees has c near 0 and s = 1, giving about (0, 1).
        return {c * _V.x - s * _V.y, s * _V.x + c * _V.y};
    }
    static constexpr Vec2 zero() { return {0.f, 0.f}; }
    static constexpr Vec2 one() { return {1.f, 1.f}; }
    static constexpr Vec2 up() { return {0.f, 1.f}; }
    static constexpr Vec2 down() { return {0.f, -1.f}; }
    static constexpr Vec2 right() { return {1.f, 0.f}; }
    static constexpr Vec2 left() { return {-1.f, 0.f}; }
};

constexpr Vec2 operator*(float _S, Vec2 _V) {
    return _V * _S;
}
