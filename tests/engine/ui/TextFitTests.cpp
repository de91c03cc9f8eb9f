// A label that shrinks its font to fit its rect, down to a minimum, and says when it does not fit.
#include <string>

#include "UiFixture.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Text.h"

namespace {

class TextFitTest : public UiFixture {
protected:
    // A one-line label 400 x 60 canvas units (200 x 30 pixels on this screen) at 40 units.
    Text* Label(const std::string& _Text, float _Min, bool _Wrap = false) {
        Text* label = MakeRect("Label", Root(), {}, {400.f, 60.f})->GetGameObject()->AddComponent<Text>();
        label->SetText(_Text);
        label->SetFontSize(40.f);
        label->SetMinFontSize(_Min);
        label->SetWrap(_Wrap);
        return label;
    }
};

} // namespace

TEST_F(TextFitTest, ALabelShrinksToTheLargestSizeThatFitsAndNoFurtherThanItsMinimum) {
    struct Case {
        int characters;
        float min;
        bool shrinks;
        bool fits;
    };
    const Case cases[] = {
        {10, 20.f, false, true}, // fits as it is
        {20, 20.f, true, true},  // fits a little smaller
        {60, 20.f, true, false}, // too long even at the minimum: drawn at it, and cut
        {20, 0.f, false, false}, // no minimum: never shrinks
    };
    for (const Case& c : cases) {
        Text* label = Label(std::string(c.characters, 'W'), c.min);
        const float full = 20.f; // 40 canvas units are 20 pixels here
        const float drawn = label->BuildCommand(1.f).fontSize;
        EXPECT_EQ(label->Fits(), c.fits) << c.characters;
        if (!c.shrinks) {
            EXPECT_EQ(drawn, full) << c.characters;
        } else if (!c.fits) {
            EXPECT_EQ(drawn, c.min * 0.5f) << c.characters;
        } else {
            EXPECT_LT(drawn, full);
            // The largest whole size that fits: one pixel more would not.
            const TextMetrics& m = TextMetrics::Get();
            const std::string text = label->GetDisplayedText();
            EXPECT_LE(m.Measure(text, drawn, false).x, 200.f + 2.f);
            EXPECT_GT(m.Measure(text, drawn + 1.f, false).x, 200.f + 2.f);
        }
    }
}

TEST_F(TextFitTest, AWrappingLabelShrinksUntilItsLinesFitItsHeight) {
    Text* label = Label("one two three four five six seven eight nine ten", 10.f, true);
    EXPECT_TRUE(label->Fits());
    const float drawn = label->BuildCommand(1.f).fontSize;
    EXPECT_LT(drawn, 20.f);
    // Changing the text is seen at once, whatever was worked out before.
    label->SetText("one");
    EXPECT_EQ(label->BuildCommand(1.f).fontSize, 20.f);
}

TEST_F(TextFitTest, TheCaretOfAShrunkLabelStandsAfterItsLastDrawnCharacter) {
    // A long name typed into a field: drawn smaller, the caret must follow the smaller glyphs,
    // not stand where the full-size text would end (past the rect's edge).
    Text* label = Label(std::string(20, 'W'), 20.f);
    label->SetAlignment(TextAlign::MIDDLE_LEFT);
    label->SetCaret(20, Color::white());
    const TextCommand drawn = label->BuildCommand(1.f);
    ASSERT_LT(drawn.fontSize, 20.f);
    const Rect caret = label->CaretRect();
    const float end = drawn.rect.x + TextMetrics::Get().Measure(label->GetText(), drawn.fontSize, false).x;
    EXPECT_NEAR(caret.x + caret.width * 0.5f, end, 0.5f);
    EXPECT_LE(caret.x, drawn.rect.xMax());
}
