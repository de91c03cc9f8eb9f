/*
 * Reads a pool of names from an asset and draws from it at random within length bounds. Lengths
 * are measured by Utf16Length, and the draw that avoids taken names starts from the plain draw,
 * then walks the pool in order without further random numbers. The pool itself is never changed by
 * a draw.
 */
#include "game/core/PseudoPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AssetReader.h"

PseudoPool::PseudoPool(std::string _Name, std::vector<std::string> _Strings)
    : m_Name(std::move(_Name)), m_Strings(std::move(_Strings)) {}

PseudoPool PseudoPool::FromAsset(const AssetReader& _Reader, std::string _Name) {
    std::vector<std::string> strings = _Reader.StringList("m_Strings");
    const auto written = _Reader.Json().find("m_Strings");
    // Only an array that yielded nothing is reported here; a field that is absent or no array does
    // not reach this message.
    if (strings.empty() && written != _Reader.Json().end() && written->is_array())
        _Reader.Fail("m_Strings", "empty pool: there is no name to draw");
    // An entry that is no string was reported by the list's read.
    for (std::size_t i = 0; i < strings.size(); ++i)
        if (strings[i].empty() && (*written)[i].is_string())
            _Reader.Fail("m_Strings[" + std::to_string(i) + "]", "empty pseudonym");
    return PseudoPool(std::move(_Name), std::move(strings));
}

int PseudoPool::Utf16Length(std::string_view _Utf8) {
    int units = 0;
    for (unsigned char c : _Utf8) {
        // Counting lead bytes alone gives one unit per character: C3 A9 counts 1, while F0 9F 98
        // 80 counts 2.
        if ((c & 0xC0) == 0x80) continue; // continuation byte
        units += c >= 0xF0 ? 2 : 1;       // a four-byte sequence is a surrogate pair
    }
    return units;
}

std::string PseudoPool::GetRandomString(int _minCharacterCount, int _maxCharacterCount) const {
    const std::string bounds =
        "min:" + std::to_string(_minCharacterCount) + " max:" + std::to_string(_maxCharacterCount);
    // Equal bounds pass this test but fit no length, so they end in the second warning below.
    if (_maxCharacterCount != -1 && _maxCharacterCount < _minCharacterCount) {
        Log::Warning("Error string size asked with " + bounds + " return empty");
        return {};
    }
    // Draws from a copy and removes each misfit, so the loop ends after at most one draw per
    // entry.
    std::vector<std::string> candidates = m_Strings;
    while (!candidates.empty()) {
        const int i = Random::Range(0, static_cast<int>(candidates.size()));
        std::string candidate = std::move(candidates[static_cast<std::size_t>(i)]);
        candidates.erase(candidates.begin() + i);
        const int length = Utf16Length(candidate);
        // Both bounds are exclusive: 3 and 6 accept lengths 4 and 5.
        if (length > _minCharacterCount && (_maxCharacterCount == -1 || length < _maxCharacterCount))
            return candidate;
    }
    Log::Warning("No string selection found with " + bounds + " return empty");
    return {};
}

std::string PseudoPool::GetRandomString(int _minCharacterCount, int _maxCharacterCount,
                                        const std::set<std::string>& _Taken) const {
    std::string drawn = GetRandomString(_minCharacterCount, _maxCharacterCount);
    if (drawn.empty() || !_Taken.contains(drawn)) return drawn;
    // The drawn name came from this list, so the search always finds it.
    const auto at = std::find(m_Strings.begin(), m_Strings.end(), drawn);
    const std::size_t start = static_cast<std::size_t>(at - m_Strings.begin());
    // Wraps round the end and skips the start: with four names and start 2 it tries 3, 0, 1.
    for (std::size_t step = 1; step < m_Strings.size(); ++step) {
        const std::string& next = m_Strings[(start + step) % m_Strings.size()];
        const int length = Utf16Length(next);
        const bool fits =
            length > _minCharacterCount && (_maxCharacterCount == -1 || length < _maxCharacterCount);
        if (fits && !_Taken.contains(next)) return next;
    }
    // Every eligible name is taken: a repeat rather than an empty row.
    return drawn;
}
