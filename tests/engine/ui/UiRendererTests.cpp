/*
 * Builds small scenes of images, labels, masks and canvases and checks the draw commands that come
 * out of them. A test sets up widgets in canvas units, calls Draw and reads the commands by index,
 * which also checks their order and what was left out. Expected rects are in pixels with y running
 * down from the top of the 540 x 960 screen, so a widget centred on the root canvas is centred on
 * (270, 480). Only the test of buttons and fields runs frames, since it needs input.
 */
#include <gtest/gtest.h>

#include <variant>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {
void ExpectRect(const Rect& _Actual, const Rect& _Expected, const char* _What) {
    EXPECT_NEAR(_Actual.x, _Expected.x, 1e-3f) << _What;
    EXPECT_NEAR(_Actual.y, _Expected.y, 1e-3f) << _What;
    EXPECT_NEAR(_Actual.width, _Expected.width, 1e-3f) << _What;
    EXPECT_NEAR(_Actual.height, _Expected.height, 1e-3f) << _What;
}
} // namespace

class UiRendererTest : public UiFixture {
protected:
    Image* MakeImage(const std::string& _Name, Transform* _Parent, Vec2 _Pos, Vec2 _Size,
                     const Color& _Color = Color::white()) {
        RectTransform* rt = MakeRect(_Name, _Parent, _Pos, _Size);
        Image* image = rt->GetGameObject()->AddComponent<Image>();
        image->SetColor(_Color);
        return image;
    }
    // Fills a new list on each call, so commands of an earlier one never mix in. No Step comes
    // first: what a test changed just before must already show.
    DrawList Draw() {
        DrawList list;
        FrameRenderer::Build(list);
        return list;
    }
    // The reference points into the list, which must stay alive while it is used. A bad index or a
    // command that is not a sprite throws and fails the test.
    static const SpriteCommand& SpriteAt(const DrawList& _List, std::size_t _I) {
        return std::get<SpriteCommand>(_List.Commands().at(_I));
    }
};

TEST_F(UiRendererTest, RectsArriveInDrawablePixelsFromTheTopLeft) {
    Image* corner = MakeImage("Corner", Root(), {}, {100.f, 50.f});
    auto* rt = corner->GetRectTransform();
    // Anchors and pivot count up from the bottom left while the drawn rect counts down from the
    // top, so this 50 x 25 pixel image has its top at 960 - 25 = 935.
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.f, 0.f});
    Image* rotated = MakeImage("Rotated", Root(), {}, {200.f, 100.f});
    rotated->GetTransform()->SetLocalRotation(30.f);
    rotated->GetTransform()->SetLocalScale({-1.f, 1.f, 1.f});

    const DrawList list = Draw();
    ASSERT_EQ(list.Size(), 2u);
    ExpectRect(SpriteAt(list, 0).rect, {0.f, 935.f, 50.f, 25.f}, "bottom-left corner");
    EXPECT_EQ(SpriteAt(list, 0).shape, ShapeKind::RECTANGLE);
    const SpriteCommand& r = SpriteAt(list, 1);
    // The rect is the unturned one: 100 x 50 pixels about (270, 480) starts at (220, 455).
    // Rotation and mirroring travel in their own fields, so the width stays positive.
    ExpectRect(r.rect, {220.f, 455.f, 100.f, 50.f}, "rotated about its centre");
    EXPECT_FLOAT_EQ(r.rotation, 30.f);
    EXPECT_TRUE(r.flipX);
    EXPECT_EQ(r.pivot, (Vec2{0.5f, 0.5f}));
}

TEST_F(UiRendererTest, DrawsInHierarchyOrderWithGroupAlphaMultipliedDown) {
    Image* panel = MakeImage("Panel", Root(), {}, {600.f, 600.f}, Color::blue());
    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = MakeRect("Inner", panel->GetTransform(), {}, {400.f, 400.f});
    inner->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* icon = MakeImage("Icon", inner, {}, {100.f, 100.f}, Color{1.f, 0.f, 0.f, 0.8f});
    Text* label =
        MakeRect("Label", inner, {0.f, -100.f}, {300.f, 60.f})->GetGameObject()->AddComponent<Text>();
    label->SetText("Lvl <color=#FFC83D>3</color>");
    Image* after = MakeImage("After", Root(), {}, {50.f, 50.f});
    Image* hidden = MakeImage("Hidden", Root(), {}, {50.f, 50.f});
    // Alpha 0 removes the image from the list altogether, which is why four commands are expected
    // and not five.
    hidden->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.f);
    (void)icon;
    (void)after;

    const DrawList list = Draw();
    ASSERT_EQ(list.Size(), 4u);
    EXPECT_FLOAT_EQ(SpriteAt(list, 0).color.a, 0.5f);
    EXPECT_EQ(SpriteAt(list, 0).color.b, 1.f);
    // Both groups apply: 0.8 * 0.5 * 0.5 = 0.2. The label and its coloured run start from alpha 1
    // and end at 0.25.
    EXPECT_FLOAT_EQ(SpriteAt(list, 1).color.a, 0.8f * 0.25f);
    const auto& text = std::get<TextCommand>(list.Commands()[2]);
    ASSERT_EQ(text.runs.size(), 2u);
    EXPECT_EQ(text.runs[0].text, "Lvl ");
    EXPECT_FLOAT_EQ(text.runs[0].color.a, 0.25f);
    EXPECT_EQ(text.runs[1].color, Color::FromHex(0xFFC83D, 0.25f));
    EXPECT_FLOAT_EQ(text.fontSize, 40.f * 0.5f); // canvas units to pixels
    EXPECT_FLOAT_EQ(SpriteAt(list, 3).color.a, 1.f);
}

TEST_F(UiRendererTest, MasksClipTheirChildrenOnly) {
    RectTransform* viewport = MakeImage("Viewport", Root(), {0.f, 200.f}, {400.f, 200.f})->GetRectTransform();
    viewport->GetGameObject()->AddComponent<RectMask>();
    MakeImage("Row", viewport, {}, {400.f, 600.f});
    RectTransform* nested = MakeRect("Nested", viewport, {100.f, 0.f}, {400.f, 400.f});
    nested->GetGameObject()->AddComponent<RectMask>();
    MakeImage("Deep", nested, {}, {800.f, 800.f});
    MakeImage("Outside", Root(), {}, {10.f, 10.f});

    const DrawList list = Draw();
    ASSERT_EQ(list.Size(), 4u);
    // A mask leaves the image on its own object unclipped.
    EXPECT_FALSE(SpriteAt(list, 0).clip.has_value());
    // Viewport: 200 x 100 pixels centred 100 pixels above the screen's centre.
    const Rect viewClip{170.f, 380.f - 50.f, 200.f, 100.f};
    ASSERT_TRUE(SpriteAt(list, 1).clip.has_value());
    ExpectRect(*SpriteAt(list, 1).clip, viewClip, "row clipped to the viewport");
    ASSERT_TRUE(SpriteAt(list, 2).clip.has_value());
    // In pixels the nested mask spans x 220 to 420 and y 280 to 480, the viewport x 170 to 370 and
    // y 330 to 430; they share x 220 to 370 and y 330 to 430.
    ExpectRect(*SpriteAt(list, 2).clip, {220.f, 330.f, 150.f, 100.f}, "nested mask: the overlap of both");
    EXPECT_FALSE(SpriteAt(list, 3).clip.has_value());
    // Each clip that was pushed has to be popped again, or it would go on to cut later commands.
    EXPECT_EQ(list.ClipDepth(), 0);
}

TEST_F(UiRendererTest, ImagesCarryTheirFillSpriteAndShape) {
    Image* gauge = MakeImage("Gauge", Root(), {}, {100.f, 100.f});
    gauge->SetType(ImageType::FILLED);
    gauge->SetFillMethod(FillMethod::RADIAL_360);
    gauge->SetFillOrigin(FillOrigin::TOP);
    gauge->SetFillClockwise(false);
    gauge->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(gauge->GetFillAmount(), 1.f);
    gauge->SetFillAmount(0.3f);
    Image* bar = MakeImage("Bar", Root(), {}, {100.f, 100.f});
    bar->SetType(ImageType::FILLED);
    bar->SetFillOrigin(FillOrigin::RIGHT);
    bar->SetFillAmount(0.6f);
    Image* simple = MakeImage("Simple", Root(), {}, {100.f, 100.f});
    simple->SetFillAmount(0.f); // only a filled image shows its fill
    simple->SetSprite("Icon_Cannon");
    simple->SetDesaturate(true);
    Image* pill = MakeImage("Pill", Root(), {}, {100.f, 100.f});
    pill->SetShape(ShapeKind::ROUNDED_RECTANGLE, 20.f);
    pill->SetOutline(6.f, Color::black());
    Image* empty = MakeImage("Empty", Root(), {}, {100.f, 100.f});
    empty->SetType(ImageType::FILLED);
    empty->SetFillAmount(0.f);
    MakeImage("Zero", Root(), {}, {0.f, 100.f});

    const DrawList list = Draw();
    // Six images give four commands: the filled one at amount 0 and the one with no width are left
    // out.
    ASSERT_EQ(list.Size(), 4u);
    const Fill radial = SpriteAt(list, 0).fill;
    EXPECT_EQ(radial.method, FillMethod::RADIAL_360);
    EXPECT_EQ(radial.origin, FillOrigin::TOP);
    EXPECT_FALSE(radial.clockwise);
    EXPECT_FLOAT_EQ(radial.amount, 0.3f);
    EXPECT_EQ(SpriteAt(list, 1).fill.method, FillMethod::HORIZONTAL);
    EXPECT_EQ(SpriteAt(list, 1).fill.origin, FillOrigin::RIGHT);
    EXPECT_EQ(SpriteAt(list, 2).fill.method, FillMethod::NONE);
    EXPECT_EQ(SpriteAt(list, 2).shape, ShapeKind::SPRITE);
    EXPECT_EQ(SpriteAt(list, 2).sprite, "Icon_Cannon");
    EXPECT_TRUE(SpriteAt(list, 2).desaturate);
    EXPECT_EQ(SpriteAt(list, 3).shape, ShapeKind::ROUNDED_RECTANGLE);
    // Corner radius and outline width are scaled as lengths: 20 and 6 units become 10 and 3
    // pixels.
    EXPECT_FLOAT_EQ(SpriteAt(list, 3).cornerRadius, 10.f);
    EXPECT_FLOAT_EQ(SpriteAt(list, 3).outlineWidth, 3.f);
}

TEST_F(UiRendererTest, PreserveAspectFitsTheArtByThePivot) {
    // The lookup gives width over height; 0 stands for proportions that are not known, and then
    // the full rect is kept.
    Image::SetAspectLookup([](const Sprite& _Sprite) { return _Sprite.name == "Wide" ? 2.f : 0.f; });
    Image* wide = MakeImage("Wide", Root(), {}, {200.f, 200.f});
    wide->SetSprite("Wide");
    wide->SetPreserveAspect(true);
    wide->GetRectTransform()->SetPivot({0.5f, 0.f});
    Image* unknown = MakeImage("Unknown", Root(), {}, {200.f, 200.f});
    unknown->SetSprite("Tall");
    unknown->SetPreserveAspect(true);
    const DrawList list = Draw();
    // The lookup is shared by all images, so it is taken away before the first ASSERT, which could
    // leave the test early and pass it on to later ones.
    Image::SetAspectLookup(nullptr);
    ASSERT_EQ(list.Size(), 2u);
    // 100 x 100 pixels with its bottom at the screen's centre: the 100 x 50 art sits at the bottom.
    ExpectRect(SpriteAt(list, 0).rect, {220.f, 430.f, 100.f, 50.f}, "fitted");
    ExpectRect(SpriteAt(list, 1).rect, {220.f, 430.f, 100.f, 100.f}, "no proportions known");
}

TEST_F(UiRendererTest, CanvasesDrawInSortOrderAboveTheWorld) {
    Canvas* top = MakeCanvas("Top", 10);
    MakeImage("TopImage", top->GetTransform(), {}, {10.f, 10.f}, Color::red());
    Canvas* below = MakeCanvas("Below", -1);
    MakeImage("BelowImage", below->GetTransform(), {}, {10.f, 10.f}, Color::green());
    MakeImage("MainImage", Root(), {}, {10.f, 10.f}, Color::blue());

    DrawList list = Draw();
    ASSERT_EQ(list.Size(), 3u);
    // The canvases were made with sort orders 0, 10 and -1 in turn, so creation order alone would
    // not give this result.
    EXPECT_EQ(SpriteAt(list, 0).color, Color::green());
    EXPECT_EQ(SpriteAt(list, 1).color, Color::blue());
    EXPECT_EQ(SpriteAt(list, 2).color, Color::red());

    below->SetSortOrder(20);
    list = Draw();
    EXPECT_EQ(SpriteAt(list, 2).color, Color::green());
    top->GetGameObject()->SetActive(false);
    list = Draw();
    EXPECT_EQ(list.Size(), 2u);
}

TEST_F(UiRendererTest, PressedButtonsAndFocusedFieldsShowIt) {
    Button* button = MakeWidget<Button>("Button", Root(), {0.f, -300.f}, {200.f, 100.f});
    InputField* field = MakeWidget<InputField>("Field", Root(), {0.f, 300.f}, {600.f, 100.f});
    Text* text =
        MakeRect("Text", field->GetTransform(), {}, {600.f, 100.f})->GetGameObject()->AddComponent<Text>();
    text->SetAlignment(TextAlign::MIDDLE_LEFT);
    field->SetTextComponent(text);

    Press(CenterOf(button));
    DrawList list = Draw();
    EXPECT_EQ(SpriteAt(list, 0).color, button->GetPressedColor());
    Release(CenterOf(button));

    Click(CenterOf(field));
    list = Draw();
    ASSERT_EQ(list.Size(), 3u); // button, field, caret (the empty text draws nothing)
    // Copied, not referenced, because the list is replaced below.
    const Rect emptyCaret = SpriteAt(list, 2).rect;
    // The field is 300 pixels wide about x 270, so left-aligned text starts at 120 and the empty
    // caret is centred there.
    EXPECT_NEAR(emptyCaret.x + emptyCaret.width * 0.5f, 120.f, 1e-3f);
    Input::InjectText("abc");
    Step();
    list = Draw();
    ASSERT_EQ(list.Size(), 4u);
    const Rect caret = SpriteAt(list, 3).rect;
    EXPECT_GT(caret.x, emptyCaret.x);
    EXPECT_NEAR(caret.x - emptyCaret.x, TextMetrics::Get().Measure("abc", 20.f, false).x, 1e-3f);

    // The caret blinks; and leaves with the focus.
    for (int i = 0; i < 40; ++i)
        Step();
    // An index of -1 means no caret is shown: after 40 frames, two thirds of a second, the blink
    // is in its off phase though the field still has the focus.
    EXPECT_EQ(text->GetCaretIndex(), -1);
    Input::InjectKey(KeyCode::RETURN, true);
    Step();
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(text->GetCaretIndex(), -1);
    // Button, field and the typed text remain; the caret is gone.
    EXPECT_EQ(Draw().Size(), 3u);
}
