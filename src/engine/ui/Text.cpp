/*
 * Turns a label's text and style into draw commands, with two caches in front of the costly steps.
 * GetRuns parses the markup again only when text, colour or the rich flag change, and FitIn
 * searches for a font size again only when something that affects the layout changes.
 * BuildCommand, Fits and CaretRect scale canvas units to pixels by the screen box and share FitIn,
 * so the drawn size, the fit test and the caret agree.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

void Text::SetOutline(float _Width, const Color& _Color) {
    m_OutlineWidth = _Width;
    m_OutlineColor = _Color;
}

void Text::SetCaret(int _Index, const Color& _Color) {
    m_CaretIndex = _Index;
    m_CaretColor = _Color;
}

// The reference points at the cache and its contents are replaced by the next call that finds a
// change, so callers should use it at once.
const std::vector<TextRun>& Text::GetRuns() const {
    if (m_Parsed && m_ParsedText == m_Text && m_ParsedColor == GetColor() && m_ParsedRich == m_RichText)
        return m_Runs;
    m_Parsed = true;
    m_ParsedText = m_Text;
    m_ParsedColor = GetColor();
    m_ParsedRich = m_RichText;
    m_Runs.clear();
    if (!m_RichText) {
        // An empty text gives no run at all, as no run may be empty.
        if (!m_Text.empty()) m_Runs.push_back({m_Text, GetColor()});
        return m_Runs;
    }
    std::string error;
    m_Runs = RichText::Parse(m_Text, GetColor(), &error);
    // One line per broken text, however often it is drawn or recoloured.
    if (!error.empty() && m_WarnedText != m_Text) {
        m_WarnedText = m_Text;
        const std::string owner = GetGameObject() ? GetGameObject()->GetName() : std::string();
        Log::Warning("Text \"" + owner + "\": " + error + " in \"" + m_Text + "\"");
    }
    return m_Runs;
}

std::string Text::GetDisplayedText() const {
    std::string out;
    for (const TextRun& run : GetRuns())
        out += run.text;
    return out;
}

TextCommand Text::BuildCommand(float _Alpha) const {
    TextCommand c;
    const RectTransform* rt = GetRectTransform();
    if (!rt) return c;
    const ScreenBox box = ComputeScreenBox(*rt);
    // The alpha goes into the command's copies, not into the cached runs, so fading through _Alpha
    // causes no new parse.
    for (const TextRun& run : GetRuns())
        c.runs.push_back({run.text, DrawColor(run.color, _Alpha)});
    c.rect = box.rect;
    c.rotation = box.rotation;
    c.pivot = box.pivot;
    c.fontSize = m_FontSize * box.scaleY;
    // Shrinking applies only when the minimum is above 0 and below the full size; otherwise the
    // full size is drawn, fitting or not.
    if (m_MinFontSize > 0.f && m_MinFontSize < m_FontSize)
        c.fontSize = FitIn(box.rect, c.fontSize, m_MinFontSize * box.scaleY).pixels;
    c.bold = m_Bold;
    c.alignment = m_Alignment;
    c.wrap = m_Wrap;
    c.lineSpacing = m_LineSpacing;
    c.outlineWidth = m_OutlineWidth * box.scaleY;
    c.outlineColor = DrawColor(m_OutlineColor, _Alpha);
    return c;
}

bool Text::Fits() const {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return true;
    const ScreenBox box = ComputeScreenBox(*rt);
    const float full = m_FontSize * box.scaleY;
    // Without shrinking, both limits are the full size, so FitIn tests that size alone.
    const float min = m_MinFontSize > 0.f && m_MinFontSize < m_FontSize ? m_MinFontSize * box.scaleY : full;
    return FitIn(box.rect, full, min).fits;
}

Text::FitResult Text::FitIn(const Rect& _Rect, float _Pixels, float _MinPixels) const {
    // Asked every frame a label is drawn: the shown words (the text without its markup) depend on
    // the text and whether it is rich alone, so those are what is compared, not rebuilt words.
    if (m_Text == m_FitText && m_RichText == m_FitRich && _Rect == m_FitRect && _Pixels == m_FitPixels &&
        _MinPixels == m_FitMin && m_LineSpacing == m_FitSpacing && m_Bold == m_FitBold && m_Wrap == m_FitWrap)
        return m_Fit;
    const std::string shown = GetDisplayedText();
    // These fields must match the comparison above: a new property that affects the layout belongs
    // in both, or a stale size is returned. Colour is left out because it does not change the
    // measure. The initial sizes of -1 make the first real request miss.
    m_FitText = m_Text;
    m_FitRich = m_RichText;
    m_FitRect = _Rect;
    m_FitPixels = _Pixels;
    m_FitMin = _MinPixels;
    m_FitSpacing = m_LineSpacing;
    m_FitBold = m_Bold;
    m_FitWrap = m_Wrap;
    const TextMetrics& metrics = TextMetrics::Get();
    // The renderer's own allowance: a line may pass the rect's edge by a tenth of an em, and the
    // last line may stand a quarter out of its bottom.
    auto fitsAt = [&](float _Px) {
        const Vec2 size = metrics.Measure(shown, _Px, m_Bold, m_Wrap ? _Rect.width : 0.f);
        const float line = std::max(1.f, metrics.LineHeight(_Px, m_Bold));
        // The measured height is turned back into a count of lines so that the label's own spacing
        // can be applied between them. Three lines of 20 px at spacing 1.5 need 2 * 30 + 20 = 80
        // px, and pass in a rect of 75 or more.
        const float lines = std::max(1.f, std::round(size.y / line));
        const float height = (lines - 1.f) * line * m_LineSpacing + line;
        // A single line is judged by its width alone, however low the rect. At 40 px the width
        // allowance is 4 px.
        return size.x <= _Rect.width + std::max(2.f, std::round(_Px * 0.1f)) &&
               (lines <= 1.f || height <= _Rect.height + 0.25f * line);
    };
    // The full size is tried first and kept unrounded; only a shrunk size is a whole number.
    if (shown.empty() || fitsAt(_Pixels)) {
        m_Fit = {_Pixels, true};
        return m_Fit;
    }
    // Whole pixel sizes, as the font is rasterised: the largest that fits, found by halving.
    int lo = std::max(1, static_cast<int>(std::ceil(_MinPixels)));
    int hi = static_cast<int>(std::floor(_Pixels));
    // Either no whole size lies between the limits or even the smallest is too big. The result is
    // then the minimum rounded up, but not above the full size rounded down, and at least 1.
    if (lo > hi || !fitsAt(static_cast<float>(lo))) {
        m_Fit = {static_cast<float>(std::min(lo, std::max(hi, 1))), false};
        return m_Fit;
    }
    // lo is always a size that fits, and every size above hi is taken not to. Rounding mid up is
    // what ends the loop once hi is lo + 1. From 12 to 30 with 20 the largest that fits, mid runs
    // 21, 16, 18, 19, 20.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fitsAt(static_cast<float>(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    m_Fit = {static_cast<float>(lo), true};
    return m_Fit;
}

Rect Text::CaretRect() const {
    const RectTransform* rt = GetRectTransform();
    if (m_CaretIndex < 0 || !rt) return {};
    const ScreenBox box = ComputeScreenBox(*rt);
    // The caret follows the text at the size it is drawn at, shrunk to fit or not.
    float px = m_FontSize * box.scaleY;
    if (m_MinFontSize > 0.f && m_MinFontSize < m_FontSize)
        px = FitIn(box.rect, px, m_MinFontSize * box.scaleY).pixels;
    const TextMetrics& metrics = TextMetrics::Get();
    const std::string shown = GetDisplayedText();
    const std::string firstLine = shown.substr(0, shown.find('\n'));
    // The caret index counts code points while substr needs bytes; cutting at the raw index could
    // split a multi-byte character.
    const std::string prefix = firstLine.substr(0, Utf8::Offset(firstLine, m_CaretIndex));
    const float lineWidth = metrics.Measure(firstLine, px, m_Bold).x;
    const float before = metrics.Measure(prefix, px, m_Bold).x;
    const float lineHeight = metrics.LineHeight(px, m_Bold) * m_LineSpacing;
    // Relies on TextAlign being numbered row by row, three to a row: value 5 gives column 2 and
    // row 1, middle right. Reordering the enum would misplace the caret.
    const int column = static_cast<int>(m_Alignment) % 3; // left, centre, right
    const int row = static_cast<int>(m_Alignment) / 3;    // upper, middle, lower
    const float x0 = column == 0   ? box.rect.x
                     : column == 1 ? box.rect.x + (box.rect.width - lineWidth) * 0.5f
                                   : box.rect.xMax() - lineWidth;
    const float y0 = row == 0   ? box.rect.y
                     : row == 1 ? box.rect.y + (box.rect.height - lineHeight) * 0.5f
                                : box.rect.yMax() - lineHeight;
    const float width = std::max(2.f, px * 0.08f);
    // The caret is centred on the gap between two characters. In a rect at x 100, 200 wide, a
    // centred line of 80 starts at 160; with 30 px of text before it, the caret's middle is at
    // 190.
    return {x0 + before - width * 0.5f, y0, width, lineHeight};
}

void Text::Emit(DrawList& _List, float _Alpha) {
    if (!GetRectTransform()) return;
    _List.AddText(BuildCommand(_Alpha));
    // Added after the text, and with the same alpha, so the caret fades with its label.
    if (m_CaretIndex >= 0) _List.AddShape(ShapeKind::RECTANGLE, CaretRect(), DrawColor(m_CaretColor, _Alpha));
}
