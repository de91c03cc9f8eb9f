/*
 * Checks what a DrawList keeps of the commands given to it, how its clip stack ends up in them,
 * and the estimated text sizes used for layout. Commands that would show nothing are dropped when
 * added, so tests read the result from the list's size and contents. Each kept command carries the
 * clip in force when it was added, and later pushes and pops do not change it.
 */
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"

#include <gtest/gtest.h>

TEST(DrawList, CommandsThatShowNothingAreDropped) {
    DrawList list;
    LogCapture log;
    list.AddShape(ShapeKind::RECTANGLE, {10.f, 10.f, 0.f, 20.f}, Color::red());
    list.AddShape(ShapeKind::ELLIPSE, {10.f, 10.f, 20.f, -1.f}, Color::red());
    list.AddShape(ShapeKind::RECTANGLE, {10.f, 10.f, 20.f, 20.f}, Color::red().WithAlpha(0.f));
    SpriteCommand unnamed;
    unnamed.rect = {0.f, 0.f, 10.f, 10.f};
    list.AddSprite(unnamed);
    SpriteCommand empty;
    empty.sprite = "icon_star";
    empty.rect = {0.f, 0.f, 10.f, 10.f};
    // Named and with a real size, so only the fill amount of 0 makes this one invisible.
    empty.fill = {FillMethod::RADIAL_360, 0.f};
    list.AddSprite(empty);
    list.AddText("", {0.f, 0.f, 100.f, 20.f}, 16.f, Color::white());
    list.AddText("hi", {0.f, 0.f, 0.f, 20.f}, 16.f, Color::white());
    list.AddText("hi", {0.f, 0.f, 100.f, 20.f}, 0.f, Color::white());
    EXPECT_TRUE(list.Empty());
    // Dropping is normal and must not be logged.
    EXPECT_TRUE(log.Lines().empty());

    // An outline alone is something to see.
    SpriteCommand ring;
    ring.shape = ShapeKind::ELLIPSE;
    ring.rect = {0.f, 0.f, 10.f, 10.f};
    ring.color = Color::clear();
    ring.outlineWidth = 2.f;
    list.AddSprite(ring);
    EXPECT_EQ(list.Size(), 1u);
}

TEST(DrawList, ClipsNestByIntersectionAndAreRecordedPerCommand) {
    DrawList list;
    list.AddShape(ShapeKind::RECTANGLE, {0.f, 0.f, 10.f, 10.f}, Color::red());
    list.PushClip({0.f, 0.f, 100.f, 100.f});
    list.PushClip({50.f, 50.f, 100.f, 100.f});
    // The clips cover 0 to 100 and 50 to 150, so 50 to 100 is left on both axes.
    EXPECT_EQ(list.CurrentClip(), Rect(50.f, 50.f, 50.f, 50.f));
    SpriteCommand own;
    own.shape = ShapeKind::RECTANGLE;
    own.rect = {0.f, 0.f, 200.f, 200.f};
    // A command's own clip is cut by the current one as well: x 60 to 70 lies inside it, y 0 to
    // 200 shrinks to 50 to 100.
    own.clip = Rect(60.f, 0.f, 10.f, 200.f);
    list.AddSprite(own);
    list.PopClip();
    list.AddText("a", {0.f, 0.f, 10.f, 10.f}, 12.f, Color::white());
    list.PushClip({500.f, 500.f, 10.f, 10.f}); // no overlap with the outer clip
    // Large enough to cover both clips, yet dropped because their intersection is empty; hence
    // three commands below and not four.
    list.AddShape(ShapeKind::RECTANGLE, {0.f, 0.f, 1000.f, 1000.f}, Color::red());
    list.PopClip();
    list.PopClip();
    EXPECT_EQ(list.ClipDepth(), 0);

    ASSERT_EQ(list.Size(), 3u);
    // Without a clip the field stays empty instead of holding some rectangle for the whole screen.
    EXPECT_FALSE(std::get<SpriteCommand>(list.Commands()[0]).clip.has_value());
    EXPECT_EQ(std::get<SpriteCommand>(list.Commands()[1]).clip, Rect(60.f, 50.f, 10.f, 50.f));
    EXPECT_EQ(std::get<TextCommand>(list.Commands()[2]).clip, Rect(0.f, 0.f, 100.f, 100.f));

    LogCapture log;
    list.PopClip();
    EXPECT_EQ(log.Count(LogLevel::WARNING, "PopClip"), 1);
    list.PushClip({0.f, 0.f, 1.f, 1.f});
    // Clear also forgets a clip still pushed, so it cannot leak into the next use of the list.
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.ClipDepth(), 0);
}

TEST(DrawList, FlipYSwapsTheOriginCorner) {
    const Rect bottomLeft{10.f, 20.f, 30.f, 40.f};
    const Rect topLeft = DrawList::FlipY(bottomLeft, 960.f);
    // 960 - 20 - 40 = 900: the height is taken off too because the origin moves to the opposite
    // edge. The same step undoes itself.
    EXPECT_EQ(topLeft, Rect(10.f, 900.f, 30.f, 40.f));
    EXPECT_EQ(DrawList::FlipY(topLeft, 960.f), bottomLeft);
}

TEST(TextMetrics, EstimateWrapsWordsAndCountsCodePoints) {
    const EstimatedTextMetrics m;
    const float adv = 10.f * EstimatedTextMetrics::c_Advance;
    const float line = 10.f * EstimatedTextMetrics::c_LineHeight;
    struct Case {
        const char* text;
        float wrap;
        float width;
        float height;
    };
    // A wrap of 0 means no wrapping. At 5.5 advances "aa bb" fits with 5, but " cc" would make 8,
    // so it moves to a second line. An empty text is still one line high.
    const Case cases[] = {
        {"abcd", 0.f, 4 * adv, line},
        {"\xC3\xA9t\xC3\xA9", 0.f, 3 * adv, line}, // "été": 3 code points, 5 bytes
        {"ab\ncdef", 0.f, 4 * adv, 2 * line},
        {"aa bb cc", 5.5f * adv, 5 * adv, 2 * line},
        {"aaaaaaaa bb", 3.f * adv, 8 * adv, 2 * line}, // a word wider than the wrap gets its own line
        {"", 0.f, 0.f, line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Vec2 size = m.Measure(c.text, 10.f, false, c.wrap);
        EXPECT_NEAR(size.x, c.width, 1e-3f);
        EXPECT_NEAR(size.y, c.height, 1e-3f);
    }
    EXPECT_EQ(&TextMetrics::Get(), &TextMetrics::Get());
}
