/*
 * Turns text from outside into a Color, answering none on a mismatch so the caller picks the
 * fallback. ParseHex reads the digits after '#' in pairs, one pair per channel, through HexDigit;
 * FromName lower-cases its input and scans a fixed table whose packed values go through FromHex.
 */
#include "engine/math/Color.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {
int HexDigit(char _C) {
    if (_C >= '0' && _C <= '9') return _C - '0';
    if (_C >= 'a' && _C <= 'f') return _C - 'a' + 10;
    if (_C >= 'A' && _C <= 'F') return _C - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Color> Color::ParseHex(std::string_view _Text) {
    if (_Text.empty() || _Text[0] != '#' || (_Text.size() != 7 && _Text.size() != 9)) return std::nullopt;
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    // The length check above keeps i + 1 in range. With six digits the loop leaves c[3] at 1, so
    // "#FF8000" gives 1, 128/255, 0 and stays opaque.
    for (std::size_t i = 1, k = 0; i < _Text.size(); i += 2, ++k) {
        const int hi = HexDigit(_Text[i]), lo = HexDigit(_Text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::optional<Color> Color::FromName(std::string_view _Name) {
    static const std::array<std::pair<std::string_view, std::uint32_t>, 14> c_Names{{
        {"white", 0xffffff},
        {"black", 0x000000},
        {"red", 0xff0000},
        {"green", 0x00ff00},
        {"blue", 0x0000ff},
        {"yellow", 0xffff00},
        {"orange", 0xffa500},
        {"purple", 0x800080},
        {"grey", 0x808080},
        {"gray", 0x808080},
        {"cyan", 0x00ffff},
        {"magenta", 0xff00ff},
        {"lime", 0x00ff00},
        {"brown", 0xa52a2a},
    }};
    std::string lower(_Name);
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& [name, rgb] : c_Names)
        if (name == lower) return FromHex(rgb);
    return std::nullopt;
}
