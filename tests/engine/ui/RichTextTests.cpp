/*
 * Checks how colour markup becomes runs of text with one colour each, first on the parser alone
 * and then on a label that is drawn. The table pairs markup with the runs and error state it must
 * give, and player text goes through escaping, parsing and back to what is displayed. The last
 * test runs whole frames, because a label must not repeat its warning about broken markup on each
 * one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {
const Color c_White = Color::white();
const Color c_Red = Color::red();
const Color c_Green = Color::green();
const Color c_Blue3D = Color::FromHex(0x3D8BFF);

struct Expected {
    std::string text;
    Color color;
};

// One row of the parser table. The error flag says only whether Parse must report something, so
// the wording of its messages can change without touching the cases.
struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<Expected> runs;
    bool error;
};

std::string Describe(const std::vector<TextRun>& _Runs) {
    std::string out;
    for (const TextRun& r : _Runs)
        out += "[" + r.text + " " + std::to_string(r.color.r) + "," + std::to_string(r.color.g) + "," +
               std::to_string(r.color.b) + "," + std::to_string(r.color.a) + "]";
    return out;
}
} // namespace

TEST(RichTextTest, ParsesColourTagsIntoRuns) {
    // Text outside a tag expects the white base colour. A rejected opening tag stays as text and
    // so does its close, hence the single white run in the bad colour case. A tag that is never
    // closed still colours the rest, but counts as an error. Of the entities only lt and amp are
    // decoded; the gt form stays as written.
    const ParseCase cases[] = {
        {"plain", "Reach level 4", {{"Reach level 4", c_White}}, false},
        {"empty", "", {}, false},
        {"named", "220 <color=green>(+22)</color>", {{"220 ", c_White}, {"(+22)", c_Green}}, false},
        {"named, any case", "<COLOR=Red>hot</Color>", {{"hot", c_Red}}, false},
        {"hex", "<color=#3D8BFF>you</color>!", {{"you", c_Blue3D}, {"!", c_White}}, false},
        {"hex with alpha",
         "<color=#FF000080>dim</color>",
         {{"dim", Color{1.f, 0.f, 0.f, 128.f / 255.f}}},
         false},
        {"quoted value", "<color=\"red\">q</color>", {{"q", c_Red}}, false},
        {"nested",
         "a<color=red>b<color=green>c</color>d</color>e",
         {{"a", c_White}, {"b", c_Red}, {"c", c_Green}, {"d", c_Red}, {"e", c_White}},
         false},
        {"same colour merges", "<color=red>a</color><color=red>b</color>", {{"ab", c_Red}}, false},
        {"other angle brackets are text", "Life < 50% <b>", {{"Life < 50% <b>", c_White}}, false},
        {"entities", "&lt;color=red&gt; &amp; R&D", {{"<color=red&gt; & R&D", c_White}}, false},
        {"unclosed tag", "Hi <color=red there", {{"Hi <color=red there", c_White}}, true},
        {"tag cut by another", "<color=red <color=blue>x", {{"<color=red <color=blue>x", c_White}}, true},
        {"bad colour",
         "ok <color=blorp>no</color> more",
         {{"ok <color=blorp>no</color> more", c_White}},
         true},
        {"bad hex", "<color=#12345>x</color>", {{"<color=#12345>x</color>", c_White}}, true},
        {"stray close", "a</color>b", {{"a</color>b", c_White}}, true},
        {"close cut short", "<color=red>a</color", {{"a</color", c_Red}}, true},
        {"never closed", "<color=green>+5", {{"+5", c_Green}}, true},
        {"error keeps earlier colours",
         "<color=red>a</color><color=nope>b",
         {{"a", c_Red}, {"<color=nope>b", c_White}},
         true},
    };
    for (const ParseCase& c : cases) {
        std::string error;
        const std::vector<TextRun> runs = RichText::Parse(c.markup, c_White, &error);
        // A wrong count has to end the test here, since the loop below indexes the expected runs
        // by the actual ones and could read past their end.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.name << ": " << Describe(runs);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.name << " run " << i;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.name << " run " << i << ": " << Describe(runs);
        }
        EXPECT_EQ(!error.empty(), c.error) << c.name << ": " << error;
    }
}

TEST(RichTextTest, TagColoursFadeWithTheLabel) {
    // Red in the tag has alpha 1, which the label's 0.5 multiplies to 0.5. The error argument is
    // optional and left out here.
    const auto runs = RichText::Parse("a<color=red>b</color>", Color{1.f, 1.f, 1.f, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_EQ(runs[1].color, (Color{1.f, 0.f, 0.f, 0.5f}));
}

TEST(RichTextTest, EscapedPlayerTextShowsExactlyAsTypedAndOpensNoTag) {
    // Some samples already look escaped: their ampersand must itself be escaped, or a typed lt
    // entity would come back as a bracket.
    const char* typed[] = {
        "<color=red>Boss</color>", "</color>", "<color=#FFFFFF", "&lt;", "&amp;lt;",
        "a < b & c > d",           "Zoë<3",    "<<<>>>&&",       "",
    };
    for (const char* name : typed) {
        const std::string escaped = RichText::Escape(name);
        std::string error;
        const auto runs = RichText::Parse(escaped, c_White, &error);
        EXPECT_TRUE(error.empty()) << name << ": " << error;
        EXPECT_EQ(RichText::DisplayedText(escaped), name);
        for (const TextRun& r : runs)
            EXPECT_EQ(r.color, c_White) << name;
        // Embedded in a designer's markup, it stays inside its own colour.
        const auto framed = RichText::Parse("<color=#3D8BFF>" + escaped + "</color>!", c_White, &error);
        EXPECT_TRUE(error.empty()) << name << ": " << error;
        // An empty name leaves nothing between the tags, so the two runs, name and exclamation
        // mark, are expected only when there is text.
        if (*name) {
            ASSERT_EQ(framed.size(), 2u) << name;
            EXPECT_EQ(framed[0].text, name);
            EXPECT_EQ(framed[0].color, c_Blue3D);
        }
    }
}

using TextLabelTest = UiFixture;

TEST_F(TextLabelTest, BrokenMarkupWarnsOnceAndStillDraws) {
    RectTransform* rt = MakeRect("Label", Root(), {}, {400.f, 100.f});
    Text* text = rt->GetGameObject()->AddComponent<Text>();
    LogCapture log;
    text->SetText("Damage <color=green>(+5)");
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // Without this the commands of all three frames could pile up and upset the size check
        // below.
        list.Clear();
        UiRenderer::Emit(list);
    }
    text->SetColor(Color::yellow()); // a new colour re-parses; the text already had its warning
    list.Clear();
    UiRenderer::Emit(list);
    EXPECT_EQ(log.Count(LogLevel::WARNING), 1);
    // The one warning must also match the object's name, so that a reader of the log can find the
    // label.
    EXPECT_EQ(log.Count(LogLevel::WARNING, "Label"), 1);
    ASSERT_EQ(list.Size(), 1u);
    const auto& cmd = std::get<TextCommand>(list.Commands()[0]);
    ASSERT_EQ(cmd.runs.size(), 2u);
    EXPECT_EQ(cmd.runs[0].text, "Damage ");
    EXPECT_EQ(cmd.runs[1].text, "(+5)");
    EXPECT_EQ(cmd.runs[1].color, c_Green);

    // New text earns its own warning, which brings the count from one to two.
    text->SetText("<color=nope>x");
    list.Clear();
    UiRenderer::Emit(list);
    EXPECT_EQ(log.Count(LogLevel::WARNING), 2);
    EXPECT_EQ(text->GetDisplayedText(), "<color=nope>x");
}
