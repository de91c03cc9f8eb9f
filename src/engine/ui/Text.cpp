#include "engine/ui/Text.h"

#include <algorithm>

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

const std::vector<TextRun>& Text::GetRuns() const {
    if (m_Parsed && m_ParsedText == m_Text && m_ParsedColor == GetColor() && m_ParsedRich == m_RichText)
        return m_Runs;
    m_Parsed = true;
    m_ParsedText = m_Text;
    m_ParsedColor = GetColor();
    m_ParsedRich = m_RichText;
    m_Runs.clear();
    if (!m_RichText) {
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
    for (const TextRun& run : GetRuns())
        c.runs.push_back({run.text, DrawColor(run.color, _Alpha)});
    c.rect = box.rect;
    c.rotation = box.rotation;
    c.pivot = box.pivot;
    c.fontSize = m_FontSize * box.scaleY;
    c.bold = m_Bold;
    c.alignment = m_Alignment;
    c.wrap = m_Wrap;
    c.lineSpacing = m_LineSpacing;
    c.outlineWidth = m_OutlineWidth * box.scaleY;
    c.outlineColor = DrawColor(m_OutlineColor, _Alpha);
    return c;
}

Rect Text::CaretRect() const {
    const RectTransform* rt = GetRectTransform();
    if (m_CaretIndex < 0 || !rt) return {};
    const ScreenBox box = ComputeScreenBox(*rt);
    const float px = m_FontSize * box.scaleY;
    const TextMetrics& metrics = TextMetrics::Get();
    const std::string shown = GetDisplayedText();
    const std::string firstLine = shown.substr(0, shown.find('\n'));
    const std::string prefix = firstLine.substr(0, Utf8::Offset(firstLine, m_CaretIndex));
    const float lineWidth = metrics.Measure(firstLine, px, m_Bold).x;
    const float before = metrics.Measure(prefix, px, m_Bold).x;
    const float lineHeight = metrics.LineHeight(px, m_Bold) * m_LineSpacing;
    const int column = static_cast<int>(m_Alignment) % 3; // left, centre, right
    const int row = static_cast<int>(m_Alignment) / 3;    // upper, middle, lower
    const float x0 = column == 0   ? box.rect.x
                     : column == 1 ? box.rect.x + (box.rect.width - lineWidth) * 0.5f
                                   : box.rect.xMax() - lineWidth;
    const float y0 = row == 0   ? box.rect.y
                     : row == 1 ? box.rect.y + (box.rect.height - lineHeight) * 0.5f
                                : box.rect.yMax() - lineHeight;
    const float width = std::max(2.f, px * 0.08f);
    return {x0 + before - width * 0.5f, y0, width, lineHeight};
}

void Text::Emit(DrawList& _List, float _Alpha) {
    if (!GetRectTransform()) return;
    _List.AddText(BuildCommand(_Alpha));
    if (m_CaretIndex >= 0) _List.AddShape(ShapeKind::RECTANGLE, CaretRect(), DrawColor(m_CaretColor, _Alpha));
}
