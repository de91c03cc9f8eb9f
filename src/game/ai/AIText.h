#pragma once
// How the opponent's debug lines write numbers and flags.
#include <charconv>
#include <string>

// The shortest text that reads back as the same float ("0.5", "2.45").
inline std::string AIFloatText(float _Value) {
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), _Value);
    return std::string(buffer, r.ptr);
}

inline std::string AIBoolText(bool _Value) {
    return _Value ? "true" : "false";
}
