#pragma once
// TextRuns: the plain rules behind drawing text in any script, kept free of SDL so tests can check
// them. A line of UTF-8 splits into runs, each drawn by one face, shaped for one script in one
// direction, and put in the order they are drawn from left to right: a name in Arabic or Hebrew
// runs right to left, the digits and Latin words inside it left to right (the two-level core of
// the Unicode bidirectional algorithm, which is all a label or a name needs: no embeddings or
// overrides). It also says where a line may break without a space (between CJK characters, not
// before a closing mark or after an opening one) and where a word too long for any line may be
// cut (never before a combining mark).
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// One run of a line, in drawing order.
struct ShapedRun {
    std::size_t begin = 0; // bytes of the line's text
    std::size_t end = 0;
    int face = 0; // who draws it: 0 the game's own face, else a fallback's number
    // ISO 15924 code the run is shaped as ("Arab", "Deva", "Hani"), or null for text in Latin and
    // the common marks, which keep the face's plain shaping.
    const char* script = nullptr;
    bool rightToLeft = false;
    bool operator==(const ShapedRun&) const = default;
};

class TextRuns final {
public:
    // Which faces draw a code point: whether face _Face has it, and the first fallback that does
    // (negative: none, and the game's face draws its missing-glyph box).
    struct Faces {
        std::function<bool(int _Face, char32_t _C)> has;
        std::function<int(char32_t _C)> find;
    };

    // The runs of one line (no "\n" in it), in drawing order. Text with nothing but characters of
    // the game's face in Latin and common marks is one run of face 0, as it was always drawn.
    static std::vector<ShapedRun> Split(std::string_view _Line, const Faces& _Faces);
    // Whether the text runs right to left as a whole (its first letter is of such a script), which
    // puts its runs in that order.
    static bool IsRightToLeft(std::string_view _Text);

    // Whether a line may break between two neighbouring characters with no space between them.
    static bool CanBreakBetween(char32_t _Before, char32_t _After);
    // Whether a word too wide for a line may be cut before _C (it is no combining mark).
    static bool CanCutBefore(char32_t _C);

    // The code point at byte _Pos and the bytes it takes (a stray byte is U+FFFD, one byte).
    static char32_t Decode(std::string_view _Text, std::size_t _Pos, std::size_t& _Length);
};
