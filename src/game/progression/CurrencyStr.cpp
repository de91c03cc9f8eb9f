#include "game/progression/CurrencyStr.h"

#include <limits>

std::string CurrencyStr::Format(int _Value) {
    if (_Value == std::numeric_limits<int>::max()) return "Max";
    if (_Value < 1000) return std::to_string(_Value) + s_Letters[0];
    int value = _Value;
    int remainder = 0;
    std::size_t count = 0;
    bool again = true;
    while (again) {
        again = value > 999999;
        remainder = value % 1000;
        value /= 1000;
        ++count;
    }
    // Only the hundreds of what was cut off show, and only when there are some.
    std::string text = std::to_string(value);
    if (remainder >= 100) text += "." + std::to_string(remainder / 100);
    // An int has at most three groups of thousands: the table always reaches.
    return text + s_Letters[count];
}
