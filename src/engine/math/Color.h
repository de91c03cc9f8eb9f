/*
 * A plain value type of four independent floats, with constexpr arithmetic and conversions from
 * packed integers, hex text and names. Nothing here clamps, so products and blends can leave 0..1.
 * A default Color is opaque white, which leaves any colour it multiplies unchanged.
 */
#pragma once
// RGBA colour, floats 0..1.
#include <cstdint>
#include <optional>
#include <string_view>

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float _R, float _G, float _B, float _A = 1.f) : r(_R), g(_G), b(_B), a(_A) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: two half-transparent colours multiply to alpha
    // 0.25.
    constexpr Color operator*(const Color& _O) const { return {r * _O.r, g * _O.g, b * _O.b, a * _O.a}; }
    constexpr Color WithAlpha(float _A) const { return {r, g, b, _A}; }

    // _T is not clamped, unlike in Mathf::Lerp: 1.5 goes past _B by half the difference.
    static constexpr Color Lerp(const Color& _A, const Color& _B, float _T) {
        return {_A.r + (_B.r - _A.r) * _T, _A.g + (_B.g - _A.g) * _T, _A.b + (_B.b - _A.b) * _T,
                _A.a + (_B.a - _A.a) * _T};
    }
    // From 0xRRGGBB (opaque).
    static constexpr Color FromHex(std::uint32_t _RGB, float _A = 1.f) {
        // Bits above the low 24 are masked off, so alpha comes from _A alone.
        return {((_RGB >> 16) & 0xff) / 255.f, ((_RGB >> 8) & 0xff) / 255.f, (_RGB & 0xff) / 255.f, _A};
    }
    // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<Color> ParseHex(std::string_view _Text);
    // "red", "white"... the names rich text accepts; none if unknown.
    static std::optional<Color> FromName(std::string_view _Name);

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    // Not the colour FromName("yellow") gives, which is 1, 1, 0.
    static constexpr Color yellow() { return {1.f, 0.92f, 0.016f, 1.f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.f}; }
};
