/*
 * Checks how anchors, pivot, size and position turn into a rectangle on screen, and how that
 * rectangle reacts to changes of parent, screen, rotation and scale. Values are set in canvas
 * units of a 1080 x 1920 reference, while world corners, centres and hit points are screen pixels,
 * so expectations are multiplied by the canvas scale, 0.5 on the fixture's 540 x 960 screen. After
 * resizing the screen, a test calls Refresh on the canvas before reading the scale or any
 * rectangle.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {
// The tolerance is a thousandth of the unit compared, enough for float rounding but not for a
// wrong pixel.
void ExpectNear(Vec2 _Actual, Vec2 _Expected, const std::string& _What) {
    EXPECT_NEAR(_Actual.x, _Expected.x, 1e-3f) << _What;
    EXPECT_NEAR(_Actual.y, _Expected.y, 1e-3f) << _What;
}

struct AnchorCase {
    const char* name;
    // With equal anchors sizeDelta is the size itself; with anchors apart it is added to the span
    // between them. For "stretch inset" the width is 1080 - 40 = 1040, centred on 540, so it runs
    // from 20 to 1060.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // Expected corners in canvas units of the 1080 x 1920 reference canvas.
    Vec2 bottomLeft, topRight;
};
} // namespace

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectAtEveryScreenSize) {
    // For "centre" the pivot lands at (540, 960) + (100, 50) = (640, 1010), and half of 200 x 100
    // on either side gives the corners. For "top-right corner" the pivot is the corner itself, at
    // (1080 - 10, 1920 - 20), and the rect extends left and down from there.
    const AnchorCase cases[] = {
        {"centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100.f, 50.f},
         {200.f, 100.f},
         {540.f, 960.f},
         {740.f, 1060.f}},
        {"bottom-left pivot",
         {0.f, 0.f},
         {0.f, 0.f},
         {0.f, 0.f},
         {10.f, 20.f},
         {100.f, 40.f},
         {10.f, 20.f},
         {110.f, 60.f}},
        {"top-right corner",
         {1.f, 1.f},
         {1.f, 1.f},
         {1.f, 1.f},
         {-10.f, -20.f},
         {100.f, 40.f},
         {970.f, 1860.f},
         {1070.f, 1900.f}},
        {"stretch inset",
         {0.f, 0.f},
         {1.f, 1.f},
         {.5f, .5f},
         {0.f, 0.f},
         {-40.f, -40.f},
         {20.f, 20.f},
         {1060.f, 1900.f}},
        {"top bar",
         {0.f, 1.f},
         {1.f, 1.f},
         {.5f, 1.f},
         {0.f, 0.f},
         {0.f, 200.f},
         {0.f, 1720.f},
         {1080.f, 1920.f}},
        {"stretch, pivot moved",
         {0.f, 0.f},
         {1.f, 0.f},
         {0.f, 0.f},
         {30.f, 5.f},
         {-60.f, 80.f},
         {30.f, 5.f},
         {1050.f, 85.f}},
    };
    for (const Vec2 screen : {Vec2{540.f, 960.f}, Vec2{1080.f, 1920.f}}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        m_Canvas->Refresh();
        const float s = screen.x / 1080.f;
        // The expectations below scale by s, so a wrong factor stops the test here instead of
        // failing in every case.
        ASSERT_FLOAT_EQ(m_Canvas->GetScaleFactor(), s);
        for (const AnchorCase& c : cases) {
            RectTransform* rt = MakeRect(c.name, Root(), {}, {});
            rt->SetAnchors(c.anchorMin, c.anchorMax);
            rt->SetPivot(c.pivot);
            rt->SetSizeDelta(c.sizeDelta);
            rt->SetAnchoredPosition(c.position);
            const auto corners = rt->GetWorldCorners();
            const std::string what =
                std::string(c.name) + " at " + std::to_string(static_cast<int>(screen.x));
            // Corners run from bottom-left to top-left to top-right, so index 1 combines the left
            // x with the top y.
            ExpectNear(corners[0], c.bottomLeft * s, what + " bottom-left");
            ExpectNear(corners[2], c.topRight * s, what + " top-right");
            ExpectNear(corners[1], Vec2{c.bottomLeft.x, c.topRight.y} * s, what + " top-left");
            // Compared exactly: the position must read back as it was set, whatever the anchors,
            // pivot and screen.
            EXPECT_EQ(rt->GetAnchoredPosition(), c.position) << what;
        }
    }
}

TEST_F(RectTransformTest, ScreenOfAnotherShapeKeepsTheReferenceVisibleAndStretchesTheRest) {
    Screen::SetSize(1920, 1080); // landscape: the height limits the scale
    m_Canvas->Refresh();
    // The smaller of 1920 / 1080 and 1080 / 1920 wins, 0.5625, so the whole reference height still
    // fits.
    const float s = 1080.f / 1920.f;
    EXPECT_FLOAT_EQ(m_Canvas->GetScaleFactor(), s);
    RectTransform* full = MakeRect("Full", Root(), {}, {});
    full->FillParent();
    // As large as the reference canvas: it fills the screen's height but is just 1080 * 0.5625 =
    // 607.5 pixels wide, centred at x = 960, while the stretched rect covers the full width.
    RectTransform* fixed = MakeRect("Fixed", Root(), {}, {1080.f, 1920.f});
    const Rect f = full->GetWorldRect();
    EXPECT_NEAR(f.width, 1920.f, 1e-2f);
    EXPECT_NEAR(f.height, 1080.f, 1e-2f);
    const Rect r = fixed->GetWorldRect();
    EXPECT_NEAR(r.height, 1080.f, 1e-2f);
    EXPECT_NEAR(r.width, 1080.f * s, 1e-2f);
    EXPECT_NEAR(r.center().x, 960.f, 1e-2f);
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentAndFixedOnesKeepTheirOffset) {
    RectTransform* panel = MakeRect("Panel", Root(), {}, {400.f, 300.f});
    RectTransform* fill = MakeRect("Fill", panel, {}, {});
    fill->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    fill->SetSizeDelta({-20.f, -20.f});
    RectTransform* badge = MakeRect("Badge", panel, {-5.f, -5.f}, {40.f, 40.f});
    // Changing the anchors keeps the anchored position's numbers and not the place on screen, so
    // (-5, -5) now means 5 units in from the panel's top-right corner.
    badge->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    badge->SetPivot({1.f, 1.f});

    // The sizes are read straight after this call, without a frame or a canvas refresh in between.
    panel->SetSizeDelta({600.f, 500.f});
    EXPECT_EQ(fill->GetSize(), (Vec2{580.f, 480.f}));
    const Rect panelRect = panel->GetWorldRect();
    const Rect badgeRect = badge->GetWorldRect();
    // The factor 0.5 is the canvas scale: 5 units are 2.5 pixels.
    EXPECT_NEAR(badgeRect.xMax(), panelRect.xMax() - 5.f * 0.5f, 1e-3f);
    EXPECT_NEAR(badgeRect.yMax(), panelRect.yMax() - 5.f * 0.5f, 1e-3f);
    EXPECT_EQ(badge->GetAnchoredPosition(), (Vec2{-5.f, -5.f}));

    // The anchors stay stretched over the 500-high panel, so a height of 100 has to be stored as
    // 100 - 500 = -400. The width is left alone.
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, 100.f);
    EXPECT_FLOAT_EQ(fill->GetSize().y, 100.f);
    EXPECT_FLOAT_EQ(fill->GetSizeDelta().y, -400.f);
    EXPECT_FLOAT_EQ(fill->GetSize().x, 580.f);

    Screen::SetSize(1080, 1920);
    m_Canvas->Refresh();
    // At 1080 x 1920 the scale is 1, so pixel widths equal canvas units.
    EXPECT_NEAR(badge->GetWorldRect().width, 40.f, 1e-3f);
    EXPECT_NEAR(fill->GetWorldRect().width, 580.f, 1e-3f);
}

TEST_F(RectTransformTest, PositionsWrittenThroughTransformBecomeTheAnchoredPosition) {
    RectTransform* slot = MakeRect("Slot", Root(), {-200.f, 0.f}, {100.f, 100.f});
    RectTransform* card = MakeRect("Card", slot, {}, {80.f, 80.f});

    // A dragged card follows the pointer in screen pixels.
    card->SetPosition({300.f, 400.f, 0.f});
    ExpectNear(card->GetWorldCenter(), {300.f, 400.f}, "moved card");
    const Vec2 slotCenter = slot->GetWorldCenter();
    // The slot's centre is at 270 - 200 * 0.5 = 170 across and 480 up, so the card is (130, -80)
    // pixels away, and doubling that gives (260, -160) canvas units.
    ExpectNear(card->GetAnchoredPosition(), (Vec2{300.f, 400.f} - slotCenter) * 2.f,
               "adopted anchored position");

    // Re-parenting keeps it where it is on screen, then anchors work from the new parent.
    card->SetParent(Root());
    ExpectNear(card->GetWorldCenter(), {300.f, 400.f}, "re-parented card");
    card->SetAnchoredPosition({0.f, 0.f});
    ExpectNear(card->GetWorldCenter(), {270.f, 480.f}, "card at the canvas centre");

    // Without keeping the world position, the anchored position is kept instead.
    card->SetAnchoredPosition({10.f, 0.f});
    // Passing false keeps the 10 units of offset and lets the card jump: 5 pixels right of the
    // slot's centre instead of the canvas's.
    card->SetParent(slot, false);
    ExpectNear(card->GetWorldCenter(), slot->GetWorldCenter() + Vec2{5.f, 0.f}, "card kept its offset");
}

TEST_F(RectTransformTest, RectsWithoutAreaContainNothingAndNeverFail) {
    struct Case {
        const char* name;
        Vec2 size;
        Vec3 scale;
    };
    const Case cases[] = {
        {"zero size", {0.f, 0.f}, {1.f, 1.f, 1.f}},
        {"zero width", {0.f, 100.f}, {1.f, 1.f, 1.f}},
        {"negative size", {-50.f, -50.f}, {1.f, 1.f, 1.f}},
        {"scaled to nothing", {100.f, 100.f}, {0.f, 0.f, 1.f}},
        {"squashed flat", {100.f, 100.f}, {1.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect(c.name, Root(), {}, c.size);
        rt->SetLocalScale(c.scale);
        // Even a rect without area has to give a centre, and that very point must then count as
        // outside.
        const Vec2 centre = rt->GetWorldCenter();
        EXPECT_FALSE(rt->ContainsScreenPoint(centre)) << c.name;
        EXPECT_FALSE(rt->ContainsScreenPoint({270.f, 480.f})) << c.name;
        Vec2 local;
        // A zero scale in x or y maps many local points onto one screen point, so there is no way
        // back and the conversion has to report failure. Size alone does not matter here, so the
        // other rows skip this check.
        if (c.scale.x == 0.f || c.scale.y == 0.f) {
            EXPECT_FALSE(rt->ScreenPointToLocal(centre, local)) << c.name;
        }
    }
}

TEST_F(RectTransformTest, RotationAndScaleApplyToCornersAndHits) {
    RectTransform* bar = MakeRect("Bar", Root(), {}, {400.f, 40.f}); // 200 x 20 pixels at the centre
    // 80 pixels above the centre: outside the flat bar, which reaches 10 up, but inside the
    // upright one, which reaches 100.
    const Vec2 above{270.f, 480.f + 80.f};
    EXPECT_FALSE(bar->ContainsScreenPoint(above));
    bar->SetLocalRotation(90.f);
    EXPECT_TRUE(bar->ContainsScreenPoint(above));
    EXPECT_FALSE(bar->ContainsScreenPoint({270.f + 80.f, 480.f}));
    // The world rect encloses the turned corners, so width and height swap after a quarter turn.
    const Rect r = bar->GetWorldRect();
    EXPECT_NEAR(r.width, 20.f, 1e-3f);
    EXPECT_NEAR(r.height, 200.f, 1e-3f);

    // Rotation is undone first, so the next numbers show scale alone: 200 * 0.5 = 100 and 20 * 2 =
    // 40, with the centre staying in place.
    bar->SetLocalRotation(0.f);
    bar->SetLocalScale({0.5f, 2.f, 1.f});
    const Rect scaled = bar->GetWorldRect();
    EXPECT_NEAR(scaled.width, 100.f, 1e-3f);
    EXPECT_NEAR(scaled.height, 40.f, 1e-3f);
    EXPECT_NEAR(scaled.center().x, 270.f, 1e-3f);
}
