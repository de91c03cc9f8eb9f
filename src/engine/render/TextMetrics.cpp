/*
 * Sizes text from character counts alone, and holds the pointer that decides which measurer
 * callers get. A caller takes Get() and asks that object for Measure or LineHeight; with nothing
 * installed it is the estimate below. The choice is made anew at each Get(), so a reference kept
 * across an Install still points to the old measurer.
 */
#include "engine/render/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
const TextMetrics* s_Installed = nullptr;

// Counts code points, not bytes: a name with accents is not wider than one without.
int CodePoints(std::string_view _Utf8) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts the two bytes of an
    // accented "é" once.
    for (unsigned char c : _Utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

const TextMetrics& TextMetrics::Get() {
    static const EstimatedTextMetrics s_Estimate;
    return s_Installed ? *s_Installed : s_Estimate;
}

void TextMetrics::Install(const TextMetrics* _Metrics) {
    s_Installed = _Metrics;
}

float EstimatedTextMetrics::LineHeight(float _FontSize, bool) const {
    return _FontSize * c_LineHeight;
}

Vec2 EstimatedTextMetrics::Measure(std::string_view _Utf8, float _FontSize, bool _Bold,
                                   float _WrapWidth) const {
    const float advance = _FontSize * (_Bold ? c_BoldAdvance : c_Advance);
    float widest = 0.f;
    int lines = 0;
    std::size_t start = 0;
    // With <=, an empty text and the empty piece after a final newline are lines too: "a\n" gives
    // two.
    while (start <= _Utf8.size()) {
        std::size_t end = _Utf8.find('\n', start);
        if (end == std::string_view::npos) end = _Utf8.size();
        const std::string_view line = _Utf8.substr(start, end - start);
        if (_WrapWidth <= 0.f) {
            widest = std::max(widest, advance * CodePoints(line));
            ++lines;
        } else {
            // Greedy word wrap, as the backend does it; a word longer than the width gets a line.
            float x = 0.f;
            int lineCount = 1;
            std::size_t w = 0;
            while (w < line.size()) {
                std::size_t space = line.find(' ', w);
                if (space == std::string_view::npos) space = line.size();
                const float word = advance * CodePoints(line.substr(w, space - w));
                const float gap = x > 0.f ? advance : 0.f;
                // A word at the start of a line is placed whatever its width. With advance 10 and
                // wrap width 50, "abc de" needs 30 + 10 + 20 = 60, so it breaks and the widest
                // line is 30.
                if (x > 0.f && x + gap + word > _WrapWidth) {
                    widest = std::max(widest, x);
                    x = word;
                    ++lineCount;
                } else {
                    x += gap + word;
                }
                w = space + 1;
            }
            widest = std::max(widest, x);
            lines += lineCount;
        }
        start = end + 1;
    }
    return {widest, LineHeight(_FontSize, _Bold) * static_cast<float>(std::max(lines, 1))};
}
