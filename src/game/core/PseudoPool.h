#pragma once
// PseudoPool: a designer list of pseudonyms (one file of assets/Pseudos) from which the
// opponent's name and the leaderboard's names are drawn.
#include <set>
#include <string>
#include <string_view>
#include <vector>

class AssetReader;

class PseudoPool final {
public:
    PseudoPool() = default;
    PseudoPool(std::string _Name, std::vector<std::string> _Strings);

    // Reads {"m_Strings": [...]}; problems are recorded on the reader.
    static PseudoPool FromAsset(const AssetReader& _Reader, std::string _Name);

    // A pseudonym whose length is strictly between the bounds (-1: no upper bound), each eligible
    // one equally likely; the empty string, with a warning, when the bounds are crossed or no
    // pseudonym fits.
    std::string GetRandomString(int _minCharacterCount = 1, int _maxCharacterCount = -1) const;
    // The same, but never one of _Taken while another eligible pseudonym is free: a name drawn
    // that is taken gives way to the next free one in the pool's order. It draws exactly the
    // numbers the plain draw does, so avoiding a name changes nothing else the random numbers
    // decide.
    std::string GetRandomString(int _minCharacterCount, int _maxCharacterCount,
                                const std::set<std::string>& _Taken) const;

    const std::string& GetName() const { return m_Name; }
    const std::vector<std::string>& GetStrings() const { return m_Strings; }

    // Length as the UI counts it: UTF-16 code units of the UTF-8 text (a character outside the
    // basic plane counts two).
    static int Utf16Length(std::string_view _Utf8);

private:
    std::string m_Name;
    std::vector<std::string> m_Strings;
};
