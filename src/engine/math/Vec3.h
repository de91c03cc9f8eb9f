/*
 * The three-component counterpart of Vec2, with the same componentwise arithmetic, and conversions
 * between the two. Lengths, distances and dot products count z like x and y, so a difference in
 * depth adds to them; take xy() first for a measure in the plane. Only RotateZ treats z apart.
 */
#pragma once
// 3D float vector: positions and scales of scene objects (z orders depth in the 2D world).
#include <cmath>

#include "engine/math/Vec2.h"

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float _X, float _Y, float _Z = 0.f) : x(_X), y(_Y), z(_Z) {}
    // Implicit on purpose of use: a Vec2 can be passed wherever a Vec3 is taken, landing at z = 0.
    constexpr Vec3(Vec2 _V) : x(_V.x), y(_V.y), z(0.f) {}

    constexpr Vec2 xy() const { return {x, y}; }
    // Explicit, because going back drops z.
    constexpr explicit operator Vec2() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 _O) const { return {x + _O.x, y + _O.y, z + _O.z}; }
    constexpr Vec3 operator-(Vec3 _O) const { return {x - _O.x, y - _O.y, z - _O.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float _S) const { return {x * _S, y * _S, z * _S}; }
    constexpr Vec3 operator/(float _S) const { return {x / _S, y / _S, z / _S}; }
    constexpr Vec3& operator+=(Vec3 _O) {
        x += _O.x;
        y += _O.y;
        z += _O.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 _O) {
        x -= _O.x;
        y -= _O.y;
        z -= _O.z;
        return *this;
    }
    constexpr Vec3& operator*=(float _S) {
        x *= _S;
        y *= _S;
        z *= _S;
        return *this;
    }
    // Exact, z included. Transform's local setters return early on it, so even a tiny difference
    // counts as a change there.
    constexpr bool operator==(const Vec3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        const float m = Magnitude();
        // A length of 1e-8 or less gives the zero vector. Ray and Plane normalise through here, so
        // a zero direction stays zero, and its dot product with a plane's normal is 0, which
        // Plane::Raycast reports as parallel.
        return m > 1e-8f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    static constexpr float Dot(Vec3 _A, Vec3 _B) { return _A.x * _B.x + _A.y * _B.y + _A.z * _B.z; }
    // Order matters: right() x up() gives forward(), and swapping the two flips the sign.
    static constexpr Vec3 Cross(Vec3 _A, Vec3 _B) {
        return {_A.y * _B.z - _A.z * _B.y, _A.z * _B.x - _A.x * _B.z, _A.x * _B.y - _A.y * _B.x};
    }
    static float Distance(Vec3 _A, Vec3 _B) { return (_A - _B).Magnitude(); }
    // Blends z as well and does not clamp _T, so values outside 0..1 extrapolate.
    static constexpr Vec3 Lerp(Vec3 _A, Vec3 _B, float _T) { return _A + (_B - _A) * _T; }
    static constexpr Vec3 Scale(Vec3 _A, Vec3 _B) { return {_A.x * _B.x, _A.y * _B.y, _A.z * _B.z}; }
    // Counter-clockwise about z by _Degrees (the only rotation the 2D world has); z is kept.
    static Vec3 RotateZ(Vec3 _V, float _Degrees) {
        const Vec2 r = Vec2::Rotate(_V.xy(), _Degrees);
        return {r.x, r.y, _V.z};
    }
    static constexpr Vec3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vec3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vec3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vec3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vec3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vec3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vec3 forward() { return {0.f, 0.f, 1.f}; }
};

// A member operator can't have the float on its left, so this free one forwards to it.
constexpr Vec3 operator*(float _S, Vec3 _V) {
    return _V * _S;
}
