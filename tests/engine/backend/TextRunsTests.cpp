// How a line in any script splits into runs of one face, script and direction, in the order they
// are drawn, and where a line may break without a space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/TextRuns.h"

namespace {
// Face 0 has what DejaVu Sans has of these tests' text (Latin, Greek, Cyrillic, Hebrew, Arabic,
// digits, punctuation); face 1, a CJK face, has the ideographs and kana and its own Latin and
// spaces, as Noto CJK does.
bool IsCjk(char32_t _C) {
    return (_C >= 0x3000 && _C <= 0x30FF) || (_C >= 0x4E00 && _C <= 0x9FFF);
}
TextRuns::Faces TwoFaces() {
    TextRuns::Faces faces;
    faces.has = [](int _Face, char32_t _C) {
        if (_C >= 0xF0000) return false; // private use: nobody has it
        return _Face == 0 ? !IsCjk(_C) : IsCjk(_C) || _C < 0x80;
    };
    faces.find = [](char32_t _C) { return IsCjk(_C) ? 1 : -1; };
    return faces;
}

struct Drawn {
    std::string text;
    int face;
    std::string script;
    bool rightToLeft;
    bool operator==(const Drawn&) const = default;
};
std::ostream& operator<<(std::ostream& _Out, const Drawn& _D) {
    return _Out << "{\"" << _D.text << "\" face " << _D.face << " " << (_D.script.empty() ? "-" : _D.script)
                << (_D.rightToLeft ? " rtl" : " ltr") << "}";
}
std::vector<Drawn> Split(const std::string& _Line) {
    std::vector<Drawn> out;
    for (const ShapedRun& r : TextRuns::Split(_Line, TwoFaces()))
        out.push_back(
            {_Line.substr(r.begin, r.end - r.begin), r.face, r.script ? r.script : "", r.rightToLeft});
    return out;
}
} // namespace

TEST(TextRunsTest, ALineSplitsIntoRunsOfOneFaceScriptAndDirectionInDrawingOrder) {
    const struct {
        const char* what;
        std::string line;
        std::vector<Drawn> drawn;
    } cases[] = {
        // What the game always drew stays one plain run: the same calls, the same pixels.
        {"Latin with accents, digits and marks",
         "Reach level 10 \xE2\x80\xA6 caf\xC3\xA9 5/10",
         {{"Reach level 10 \xE2\x80\xA6 caf\xC3\xA9 5/10", 0, "", false}}},
        {"Greek",
         "\xCE\x91\xCE\xBB\xCE\xAD\xCE\xBE",
         {{"\xCE\x91\xCE\xBB\xCE\xAD\xCE\xBE", 0, "Grek", false}}},
        {"Cyrillic after a digit",
         "7 \xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0",
         {{"7 \xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0", 0, "Cyrl", false}}},
        // The space between two ideographs stays in the CJK face's run.
        {"Japanese with a space",
         "\xE5\xB1\xB1\xE7\x94\xB0 \xE5\xA4\xAA\xE9\x83\x8E",
         {{"\xE5\xB1\xB1\xE7\x94\xB0 \xE5\xA4\xAA\xE9\x83\x8E", 1, "Hani", false}}},
        {"Latin then CJK", "Lv5 \xE5\xB1\xB1", {{"Lv5 ", 0, "", false}, {"\xE5\xB1\xB1", 1, "Hani", false}}},
        {"Arabic",
         "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF \xD8\xB9\xD9\x84\xD9\x8A",
         {{"\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF \xD8\xB9\xD9\x84\xD9\x8A", 0, "Arab", true}}},
        // Right-to-left text: a Latin word and the digits inside it keep their own order, and the
        // runs are put right to left.
        {"Hebrew with a Latin word",
         "\xD7\x93\xD7\x95\xD7\x93 Ali",
         {{"Ali", 0, "", false}, {"\xD7\x93\xD7\x95\xD7\x93 ", 0, "Hebr", true}}},
        {"Arabic with a number",
         "\xD8\xB9\xD9\x84\xD9\x8A 123",
         {{"123", 0, "Arab", false}, {"\xD8\xB9\xD9\x84\xD9\x8A ", 0, "Arab", true}}},
        // Left-to-right text with an Arabic word and a number after it: the number goes with
        // the Arabic, to its left.
        {"Latin, Arabic, number",
         "Ali \xD8\xB9\xD9\x84\xD9\x8A 7",
         {{"Ali ", 0, "", false}, {"7", 0, "Arab", false}, {"\xD8\xB9\xD9\x84\xD9\x8A ", 0, "Arab", true}}},
        // A mark stays with its letter (Arabic fatha, a combining acute on a Latin e).
        {"marks",
         "\xD8\xA8\xD9\x8E e\xCC\x81",
         {{"e\xCC\x81", 0, "", false}, {"\xD8\xA8\xD9\x8E ", 0, "Arab", true}}},
        {"nothing but punctuation", "?!", {{"?!", 0, "", false}}},
        // A character no face has is drawn by the game's face (its missing-glyph box).
        {"a character nobody has", "a\xF3\xBF\xBF\xBD", {{"a\xF3\xBF\xBF\xBD", 0, "", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Split(c.line), c.drawn);
    }
    EXPECT_TRUE(Split("").empty());
}

TEST(TextRunsTest, TheFirstLetterSetsTheDirectionOfTheWhole) {
    EXPECT_TRUE(TextRuns::IsRightToLeft("123 \xD7\x93\xD7\x95\xD7\x93 Ali"));
    EXPECT_FALSE(TextRuns::IsRightToLeft("Ali \xD7\x93\xD7\x95\xD7\x93"));
    EXPECT_FALSE(TextRuns::IsRightToLeft("123 ..."));
}

TEST(TextRunsTest, LinesBreakBetweenCjkCharactersButNotBeforeClosingOrAfterOpeningMarks) {
    const struct {
        const char* what;
        char32_t before, after;
        bool breaks;
    } cases[] = {
        {"two ideographs", U'\u5C71', U'\u7530', true},
        {"kana and an ideograph", U'\u3084', U'\u592A', true},
        {"Hangul syllables", U'\uAC00', U'\uB098', true},
        {"an ideograph and a Latin letter", U'\u5C71', U'A', true},
        {"two Latin letters", U'a', U'b', false},
        {"two Arabic letters", U'\u0645', U'\u062D', false},
        {"before the full stop", U'\u7530', U'\u3002', false},
        {"before a closing bracket", U'\u7530', U'\u300D', false},
        {"before a small tsu", U'\u307E', U'\u3063', false},
        {"before the prolonged sound mark", U'\u30B9', U'\u30FC', false},
        {"after an opening bracket", U'\u300C', U'\u5C71', false},
        {"before an ASCII comma", U'\u5C71', U',', false},
        {"before a combining voiced mark", U'\u304B', U'\u3099', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextRuns::CanBreakBetween(c.before, c.after), c.breaks);
    }
}

TEST(TextRunsTest, AWordIsNeverCutBeforeAMark) {
    for (char32_t mark : {U'\u0301', U'\u064E', U'\u093F', U'\u0E34', U'\u200D'})
        EXPECT_FALSE(TextRuns::CanCutBefore(mark)) << static_cast<unsigned>(mark);
    for (char32_t letter : {U'a', U'\u0915', U'\u0E01', U'\u5C71', U'\u093D'})
        EXPECT_TRUE(TextRuns::CanCutBefore(letter)) << static_cast<unsigned>(letter);
}

TEST(TextRunsTest, BrokenBytesDecodeAsOneReplacementCharacterEach) {
    const struct {
        std::string text;
        char32_t code;
        std::size_t length;
    } cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", U'\u00E9', 2},
        {"\xE5\xB1\xB1", U'\u5C71', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xE5\xB1", 0xFFFD, 1},     // cut short
        {"\x80", 0xFFFD, 1},         // a continuation byte alone
        {"\xE5\x41\x41", 0xFFFD, 1}, // not followed by continuations
    };
    for (const auto& c : cases) {
        std::size_t length = 0;
        EXPECT_EQ(TextRuns::Decode(c.text, 0, length), c.code) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
}
