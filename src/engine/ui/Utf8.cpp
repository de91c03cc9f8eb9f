/*
 * Finds code points by their first bytes: a byte of the form 10xxxxxx continues one, other bytes
 * start one. Length and Offset rest on that alone and check nothing else, while Sanitize copies
 * just the sequences that ValidSequenceLength fully decodes and accepts.
 */
#include "engine/ui/Utf8.h"

int Utf8::Length(std::string_view _Text) {
    int n = 0;
    for (unsigned char c : _Text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::size_t Utf8::Offset(std::string_view _Text, int _Index) {
    if (_Index <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < _Text.size(); ++i) {
        if ((static_cast<unsigned char>(_Text[i]) & 0xC0) != 0x80) {
            // In the bytes 61 C3 A9 62 index 2 gives offset 3, as A9 is not counted.
            if (seen == _Index) return i;
            ++seen;
        }
    }
    return _Text.size();
}

std::size_t Utf8::ValidSequenceLength(std::string_view _Text, std::size_t _Pos) {
    const auto byte = [&](std::size_t _I) { return static_cast<unsigned char>(_Text[_I]); };
    const unsigned char c = byte(_Pos);
    std::size_t len = 0;
    char32_t cp = 0;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else
        return 0;
    // Tested before the loop, which would otherwise read past the end of a truncated sequence.
    if (_Pos + len > _Text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char cc = byte(_Pos + k);
        if ((cc & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Smallest code point that needs each length, indexed by len; C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    static constexpr char32_t c_Min[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < c_Min[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

std::string Utf8::Sanitize(std::string_view _Text) {
    std::string out;
    out.reserve(_Text.size());
    std::size_t i = 0;
    while (i < _Text.size()) {
        const std::size_t len = ValidSequenceLength(_Text, i);
        if (len == 0) {
            // Skips a single byte, so a good character after a broken start survives: E2 41 loses
            // E2 and keeps 41.
            ++i;
            continue;
        }
        out.append(_Text.substr(i, len));
        i += len;
    }
    return out;
}
