/*
 * Integer grid coordinates with exact equality and a std::hash specialisation, so they can key
 * unordered containers.
 */
#pragma once
// Integer 2D vector: grid coordinates (x = column from the left, y = row from the top).
#include <functional>

struct Vec2i {
    int x = 0;
    int y = 0;

    constexpr Vec2i() = default;
    constexpr Vec2i(int _X, int _Y) : x(_X), y(_Y) {}
    constexpr Vec2i operator+(Vec2i _O) const { return {x + _O.x, y + _O.y}; }
    constexpr Vec2i operator-(Vec2i _O) const { return {x - _O.x, y - _O.y}; }
    constexpr Vec2i operator*(int _S) const { return {x * _S, y * _S}; }
    constexpr bool operator==(const Vec2i&) const = default;
    static constexpr Vec2i zero() { return {0, 0}; }
    static constexpr Vec2i one() { return {1, 1}; }
};

template <> struct std::hash<Vec2i> {
    std::size_t operator()(const Vec2i& _V) const noexcept {
        // Packs x above y. The unsigned cast stops a negative y from sign-extending over x's half:
        // (1, -1) packs to 0x1FFFFFFFF.
        return std::hash<long long>()((static_cast<long long>(_V.x) << 32) ^ static_cast<unsigned>(_V.y));
    }
};
