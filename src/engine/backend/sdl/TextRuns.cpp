#include "engine/backend/sdl/TextRuns.h"

#include <algorithm>
#include <iterator>

namespace {
// How a character takes part in ordering a line: a letter of a left-to-right or right-to-left
// script, a number (digits keep their order inside right-to-left text), a neutral (spaces,
// punctuation, symbols: they take the direction around them) or a mark (it goes with the
// character before it).
enum class Bidi { L, R, NUMBER, NEUTRAL, MARK };

struct Range {
    char32_t first;
    char32_t last;
    const char* script; // null: shaped plainly (Latin)
    Bidi bidi;
};

// Letters of the scripts a name may be written in, by block, in code point order. What is not
// listed is a neutral with no script of its own (punctuation, symbols, spaces).
constexpr Range c_Letters[] = {
    {0x0030, 0x0039, nullptr, Bidi::NUMBER},
    {0x0041, 0x005A, nullptr, Bidi::L},
    {0x0061, 0x007A, nullptr, Bidi::L},
    {0x00AA, 0x00AA, nullptr, Bidi::L},
    {0x00B5, 0x00B5, nullptr, Bidi::L},
    {0x00BA, 0x00BA, nullptr, Bidi::L},
    {0x00C0, 0x00D6, nullptr, Bidi::L},
    {0x00D8, 0x00F6, nullptr, Bidi::L},
    {0x00F8, 0x02AF, nullptr, Bidi::L},
    {0x0370, 0x03FF, "Grek", Bidi::L},
    {0x0400, 0x052F, "Cyrl", Bidi::L},
    {0x0531, 0x058F, "Armn", Bidi::L},
    {0x0590, 0x05FF, "Hebr", Bidi::R},
    {0x0600, 0x065F, "Arab", Bidi::R},
    {0x0660, 0x0669, "Arab", Bidi::NUMBER},
    {0x066A, 0x06EF, "Arab", Bidi::R},
    {0x06F0, 0x06F9, "Arab", Bidi::NUMBER},
    {0x06FA, 0x06FF, "Arab", Bidi::R},
    {0x0700, 0x074F, "Syrc", Bidi::R},
    {0x0750, 0x077F, "Arab", Bidi::R},
    {0x0780, 0x07BF, "Thaa", Bidi::R},
    {0x07C0, 0x07FF, "Nkoo", Bidi::R},
    {0x0800, 0x089F, "Arab", Bidi::R},
    {0x08A0, 0x08FF, "Arab", Bidi::R},
    {0x0900, 0x097F, "Deva", Bidi::L},
    {0x0980, 0x09FF, "Beng", Bidi::L},
    {0x0A00, 0x0A7F, "Guru", Bidi::L},
    {0x0A80, 0x0AFF, "Gujr", Bidi::L},
    {0x0B00, 0x0B7F, "Orya", Bidi::L},
    {0x0B80, 0x0BFF, "Taml", Bidi::L},
    {0x0C00, 0x0C7F, "Telu", Bidi::L},
    {0x0C80, 0x0CFF, "Knda", Bidi::L},
    {0x0D00, 0x0D7F, "Mlym", Bidi::L},
    {0x0D80, 0x0DFF, "Sinh", Bidi::L},
    {0x0E00, 0x0E7F, "Thai", Bidi::L},
    {0x0E80, 0x0EFF, "Laoo", Bidi::L},
    {0x0F00, 0x0FFF, "Tibt", Bidi::L},
    {0x1000, 0x109F, "Mymr", Bidi::L},
    {0x10A0, 0x10FF, "Geor", Bidi::L},
    {0x1100, 0x11FF, "Hang", Bidi::L},
    {0x1200, 0x139F, "Ethi", Bidi::L},
    {0x13A0, 0x13FF, "Cher", Bidi::L},
    {0x1780, 0x17FF, "Khmr", Bidi::L},
    {0x1800, 0x18AF, "Mong", Bidi::L},
    {0x1C90, 0x1CBF, "Geor", Bidi::L},
    {0x1E00, 0x1EFF, nullptr, Bidi::L},
    {0x1F00, 0x1FFF, "Grek", Bidi::L},
    {0x2C60, 0x2C7F, nullptr, Bidi::L},
    {0x2D00, 0x2D2F, "Geor", Bidi::L},
    {0x2DE0, 0x2DFF, "Cyrl", Bidi::L},
    {0x2E80, 0x2FDF, "Hani", Bidi::L},
    {0x3040, 0x30FF, "Hani", Bidi::L}, // kana are shaped with the ideographs they are written with
    {0x3100, 0x312F, "Hani", Bidi::L},
    {0x3130, 0x318F, "Hang", Bidi::L},
    {0x31A0, 0x31FF, "Hani", Bidi::L},
    {0x3400, 0x4DBF, "Hani", Bidi::L},
    {0x4E00, 0x9FFF, "Hani", Bidi::L},
    {0xA640, 0xA69F, "Cyrl", Bidi::L},
    {0xA720, 0xA7FF, nullptr, Bidi::L},
    {0xAC00, 0xD7AF, "Hang", Bidi::L},
    {0xF900, 0xFAFF, "Hani", Bidi::L},
    {0xFB1D, 0xFB4F, "Hebr", Bidi::R},
    {0xFB50, 0xFDFF, "Arab", Bidi::R},
    {0xFE70, 0xFEFF, "Arab", Bidi::R},
    {0xFF10, 0xFF19, nullptr, Bidi::NUMBER},
    {0xFF21, 0xFF3A, nullptr, Bidi::L},
    {0xFF41, 0xFF5A, nullptr, Bidi::L},
    {0xFF66, 0xFF9F, "Hani", Bidi::L},
    {0x20000, 0x3FFFF, "Hani", Bidi::L},
};

// Marks that combine with the character before them, outside the blocks whose marks IsMark
// finds by position.
constexpr std::pair<char32_t, char32_t> c_Marks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECD},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

// Where nothing may break before: closing brackets and marks, small kana, the prolonged sound
// mark, iteration marks.
constexpr char32_t c_NoBreakBefore[] = {
    U'!',   U')',   U',',   U'.',   U':',   U';',   U'?',   U']',   U'}',   U'%',   0x2019, 0x201D, 0x203C,
    0x2047, 0x2048, 0x2049, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017,
    0x3019, 0x301C, 0x301F, 0x303B, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
    0x308E, 0x3095, 0x3096, 0x309D, 0x309E, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5,
    0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A,
    0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF5E, 0xFF61, 0xFF63, 0xFF64,
};
// Where nothing may break after: opening brackets and quotes.
constexpr char32_t c_NoBreakAfter[] = {
    U'(',   U'[',   U'{',   0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E,
    0x3010, 0x3014, 0x3016, 0x3018, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF62,
};

const Range* LetterRange(char32_t _C) {
    const Range* end = std::end(c_Letters);
    const Range* it = std::upper_bound(std::begin(c_Letters), end, _C,
                                       [](char32_t _V, const Range& _R) { return _V < _R.first; });
    if (it == std::begin(c_Letters)) return nullptr;
    --it;
    return _C <= it->last ? it : nullptr;
}

bool IsMark(char32_t _C) {
    // The Brahmic blocks from Devanagari to Malayalam share one layout: their vowel signs, viramas
    // and other marks sit at the same places in each.
    if (_C >= 0x0900 && _C <= 0x0D7F) {
        const char32_t at = _C & 0x7F;
        return at <= 0x03 || (at >= 0x3A && at <= 0x3C) || (at >= 0x3E && at <= 0x4F) ||
               (at >= 0x51 && at <= 0x57) || at == 0x62 || at == 0x63;
    }
    for (const auto& [first, last] : c_Marks)
        if (_C >= first && _C <= last) return true;
    return false;
}

Bidi BidiOf(char32_t _C) {
    if (IsMark(_C)) return Bidi::MARK;
    const Range* r = LetterRange(_C);
    return r ? r->bidi : Bidi::NEUTRAL;
}

// Characters a line may break around without a space (ideographs, kana, Hangul syllables, the
// CJK symbols and full-width forms).
bool IsIdeographic(char32_t _C) {
    return (_C >= 0x2E80 && _C <= 0x2FFF) || (_C >= 0x3000 && _C <= 0x31FF) ||
           (_C >= 0x3400 && _C <= 0x4DBF) || (_C >= 0x4E00 && _C <= 0x9FFF) ||
           (_C >= 0xAC00 && _C <= 0xD7AF) || (_C >= 0xF900 && _C <= 0xFAFF) ||
           (_C >= 0xFE30 && _C <= 0xFE4F) || (_C >= 0xFF00 && _C <= 0xFFEF) ||
           (_C >= 0x20000 && _C <= 0x3FFFD);
}

template <std::size_t N> bool In(const char32_t (&_Set)[N], char32_t _C) {
    return std::find(std::begin(_Set), std::end(_Set), _C) != std::end(_Set);
}

struct Char {
    char32_t code;
    std::size_t begin;
    std::size_t end;
    Bidi bidi;
    const char* script;
    int level = 0;
    int face = 0;
};

std::vector<Char> Decoded(std::string_view _Text) {
    std::vector<Char> out;
    for (std::size_t i = 0; i < _Text.size();) {
        std::size_t length = 1;
        const char32_t c = TextRuns::Decode(_Text, i, length);
        const Range* r = LetterRange(c);
        out.push_back({c, i, i + length, BidiOf(c), r ? r->script : nullptr});
        i += length;
    }
    return out;
}

bool FirstStrongIsRight(const std::vector<Char>& _Chars) {
    for (const Char& c : _Chars) {
        if (c.bidi == Bidi::L) return false;
        if (c.bidi == Bidi::R) return true;
    }
    return false;
}
} // namespace

char32_t TextRuns::Decode(std::string_view _Text, std::size_t _Pos, std::size_t& _Length) {
    const auto byte = [&](std::size_t _I) { return static_cast<unsigned char>(_Text[_I]); };
    const unsigned char b0 = byte(_Pos);
    _Length = 1;
    if (b0 < 0x80) return b0;
    const std::size_t need = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (need == 0 || _Pos + need > _Text.size()) return 0xFFFD;
    char32_t c = b0 & (0x7F >> need);
    for (std::size_t k = 1; k < need; ++k) {
        if ((byte(_Pos + k) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (byte(_Pos + k) & 0x3F);
    }
    _Length = need;
    return c;
}

bool TextRuns::IsRightToLeft(std::string_view _Text) {
    return FirstStrongIsRight(Decoded(_Text));
}

bool TextRuns::CanBreakBetween(char32_t _Before, char32_t _After) {
    if (!IsIdeographic(_Before) && !IsIdeographic(_After)) return false;
    return !IsMark(_After) && !In(c_NoBreakBefore, _After) && !In(c_NoBreakAfter, _Before);
}

bool TextRuns::CanCutBefore(char32_t _C) {
    return !IsMark(_C);
}

std::vector<ShapedRun> TextRuns::Split(std::string_view _Line, const Faces& _Faces) {
    std::vector<Char> chars = Decoded(_Line);
    if (chars.empty()) return {};
    const bool rtl = FirstStrongIsRight(chars);
    const int base = rtl ? 1 : 0;

    // A mark goes with what it marks: its class, script and (below) its face.
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (chars[i].bidi == Bidi::MARK) {
            chars[i].bidi = i > 0 ? chars[i - 1].bidi : Bidi::NEUTRAL;
            chars[i].script = i > 0 ? chars[i - 1].script : chars[i].script;
        }

    // The direction each character counts as for the neutrals around it: a letter its own, a
    // number that of the letter before it (right to left after a right-to-left letter).
    std::vector<int> strong(chars.size(), -1); // 0 left to right, 1 right to left, -1 neutral
    int last = base;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].bidi == Bidi::L) last = 0;
        if (chars[i].bidi == Bidi::R) last = 1;
        if (chars[i].bidi == Bidi::L || chars[i].bidi == Bidi::R || chars[i].bidi == Bidi::NUMBER)
            strong[i] = last;
    }
    // The nearest such direction on each side of every character (the line's own at its ends).
    std::vector<int> before(chars.size(), base), after(chars.size(), base);
    for (std::size_t i = 1; i < chars.size(); ++i)
        before[i] = strong[i - 1] >= 0 ? strong[i - 1] : before[i - 1];
    for (std::size_t i = chars.size() - 1; i-- > 0;)
        after[i] = strong[i + 1] >= 0 ? strong[i + 1] : after[i + 1];
    for (std::size_t i = 0; i < chars.size(); ++i) {
        Char& c = chars[i];
        if (c.bidi == Bidi::R) {
            c.level = 1;
        } else if (c.bidi == Bidi::L) {
            c.level = base == 0 ? 0 : 2;
        } else if (c.bidi == Bidi::NUMBER) {
            c.level = strong[i] == 1 || base == 1 ? 2 : 0;
        } else {
            // Between two sides of one direction a neutral takes it; else the line's.
            const int dir = before[i] == after[i] ? before[i] : base;
            c.level = dir == 1 ? 1 : (base == 0 ? 0 : 2);
        }
    }

    // Scripts: a neutral is shaped with the letters before it (those after it at the start).
    const char* script = nullptr;
    for (const Char& c : chars)
        if (c.bidi == Bidi::L || c.bidi == Bidi::R) {
            script = c.script;
            break;
        }
    for (Char& c : chars) {
        if (c.bidi == Bidi::L || c.bidi == Bidi::R)
            script = c.script;
        else
            c.script = script;
    }

    // Faces: the game's own where it has the character; a neutral or a mark stays in the face of
    // the run it is in when that face has it, so "山田 太郎" is one run.
    for (std::size_t i = 0; i < chars.size(); ++i) {
        Char& c = chars[i];
        const bool letter = c.bidi == Bidi::L || c.bidi == Bidi::R;
        if (i > 0 && (!letter || IsMark(c.code)) && _Faces.has(chars[i - 1].face, c.code)) {
            c.face = chars[i - 1].face;
        } else if (_Faces.has(0, c.code)) {
            c.face = 0;
        } else {
            const int found = _Faces.find(c.code);
            c.face = found > 0 ? found : 0;
        }
    }

    std::vector<ShapedRun> runs;
    std::vector<int> levels;
    for (const Char& c : chars) {
        if (!runs.empty() && levels.back() == c.level && runs.back().face == c.face &&
            runs.back().script == c.script) {
            runs.back().end = c.end;
            continue;
        }
        runs.push_back({c.begin, c.end, c.face, c.script, c.level % 2 == 1});
        levels.push_back(c.level);
    }
    // From the highest level down to the lowest odd one, every stretch at that level or above
    // turns round.
    const int highest = *std::max_element(levels.begin(), levels.end());
    for (int level = highest; level >= 1; --level)
        for (std::size_t i = 0; i < runs.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && levels[j] >= level)
                ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
            std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(i),
                         levels.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    return runs;
}
