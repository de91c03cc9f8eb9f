#pragma once
// Text: a UI label. UTF-8 text with colour markup (see RichText), a font size in canvas units,
// nine-way alignment, word wrapping, bold and an outline. The backend draws it in DejaVu Sans;
// the runs it receives are already parsed here, so broken markup is reported once, the first time
// the text is parsed (drawn or measured), and drawn sanely every frame.
//
// Text that comes from the player (a pseudonym) goes through RichText::Escape before it is put
// in a label, so it is shown exactly as typed and can never open a tag.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

class Text final : public Graphic {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string _Text) { m_Text = std::move(_Text); }
    float GetFontSize() const { return m_FontSize; }
    void SetFontSize(float _Size) { m_FontSize = _Size; }
    TextAlign GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAlign _Alignment) { m_Alignment = _Alignment; }
    // Words wrap at the rect's width; off, a long line is cut with an ellipsis at the rect's
    // edge (as is a word too long for it, and the last line the rect's height holds).
    bool GetWrap() const { return m_Wrap; }
    void SetWrap(bool _Wrap) { m_Wrap = _Wrap; }
    bool GetBold() const { return m_Bold; }
    void SetBold(bool _Bold) { m_Bold = _Bold; }
    // Shrinks the font, down to this size in canvas units, until the text fits its rect (a
    // longer language, a long name); 0, the default, never shrinks. What still does not fit at
    // the minimum is cut as any text is.
    float GetMinFontSize() const { return m_MinFontSize; }
    void SetMinFontSize(float _Size) { m_MinFontSize = _Size; }
    // Whether the text fits its rect whole at the size it is drawn at, measured as the backend
    // lays it out: false for a label the renderer will cut.
    bool Fits() const;
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float _Spacing) { m_LineSpacing = _Spacing; }
    // Width in canvas units (0: none) and colour of the outline around the glyphs.
    void SetOutline(float _Width, const Color& _Color);
    float GetOutlineWidth() const { return m_OutlineWidth; }
    // Off, the text is shown exactly as written, tags included.
    bool GetRichText() const { return m_RichText; }
    void SetRichText(bool _Rich) { m_RichText = _Rich; }

    // The parsed runs for the current text and colour. The first time a text with broken markup
    // is parsed, one warning line names the label and the problem.
    const std::vector<TextRun>& GetRuns() const;
    // The characters shown, without markup.
    std::string GetDisplayedText() const;

    // The input field's caret: drawn before the shown character _Index (code points), or not at
    // all for -1. The caret sits on the first line.
    void SetCaret(int _Index, const Color& _Color);
    int GetCaretIndex() const { return m_CaretIndex; }

    void Emit(DrawList& _List, float _Alpha) override;
    TextCommand BuildCommand(float _Alpha) const;
    // The caret's box in drawable pixels (top-left origin); zero size when there is no caret.
    Rect CaretRect() const;

private:
    std::string m_Text;
    float m_FontSize = 40.f;
    TextAlign m_Alignment = TextAlign::MIDDLE_CENTER;
    bool m_Wrap = true;
    bool m_Bold = false;
    float m_LineSpacing = 1.f;
    float m_OutlineWidth = 0.f;
    Color m_OutlineColor = Color::black();
    bool m_RichText = true;
    float m_MinFontSize = 0.f;
    int m_CaretIndex = -1;
    Color m_CaretColor = Color::white();

    // Parsing happens when the text or the colour changed since the last time.
    mutable std::vector<TextRun> m_Runs;
    mutable std::string m_ParsedText;
    mutable Color m_ParsedColor;
    mutable bool m_ParsedRich = true;
    mutable bool m_Parsed = false;
    mutable std::string m_WarnedText;

    // The drawn size in pixels for a rect and a full size in pixels, and whether the text fits at
    // it; kept until the text, the rect or the sizes change, as layout asks every frame.
    struct FitResult {
        float pixels = 0.f;
        bool fits = true;
    };
    FitResult FitIn(const Rect& _Rect, float _Pixels, float _MinPixels) const;
    mutable std::string m_FitText;
    mutable bool m_FitRich = true;
    mutable Rect m_FitRect;
    mutable float m_FitPixels = -1.f;
    mutable float m_FitMin = -1.f;
    mutable float m_FitSpacing = -1.f;
    mutable bool m_FitBold = false;
    mutable bool m_FitWrap = false;
    mutable FitResult m_Fit;
};
