#pragma once
// CurrencyStr: short numbers for counters ("1.5K", "2.5M"); the cap of every balance reads "Max".
#include <array>
#include <string>

class CurrencyStr final {
public:
    CurrencyStr() = delete;

    // The suffix for each number of thousands groups taken off.
    static constexpr std::array<const char*, 11> s_Letters{"",  "K", "M", "B", "T", "q",
                                                           "Q", "s", "S", "O", "N"};

    static std::string Format(int _Value);
};
