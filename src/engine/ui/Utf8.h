#pragma once
// Utf8: the few UTF-8 operations the UI needs. Text typed by the player and shown by labels is
// UTF-8; limits and carets count code points, never bytes, so an accented name is not "longer".
#include <cstddef>
#include <string>
#include <string_view>

class Utf8 final {
public:
    // Code points in a valid string (each stray byte of an invalid one counts as one).
    static int Length(std::string_view _Text);
    // Byte offset where code point _Index starts; the size for an index at or past the end.
    static std::size_t Offset(std::string_view _Text, int _Index);
    // The string with every invalid or truncated sequence (and overlong forms, surrogates)
    // dropped: devices and IMEs can hand over broken bytes, and they must not reach the font.
    static std::string Sanitize(std::string_view _Text);

private:
    // Length of the valid sequence starting at _Pos, 0 if it is not one.
    static std::size_t ValidSequenceLength(std::string_view _Text, std::size_t _Pos);
};
