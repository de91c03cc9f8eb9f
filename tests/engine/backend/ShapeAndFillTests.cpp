/*
 * Checks how shapes and partly filled rectangles turn into pixels, first as plain arithmetic and
 * then on a rendered frame. The ShapeRaster tests call static functions directly and compare
 * coverage, bitmaps, size buckets and fan points with tables. The BackendTest ones open a camera,
 * add a pass that draws sprites, render one frame and read pixels back. Each pass captures a local
 * by reference, so it is removed while that local still lives.
 */
#include <cmath>

#include <set>

#include "engine/backend/sdl/ShapeCache.h"
#include "engine/backend/sdl/ShapeRaster.h"
#include "tests/engine/backend/BackendFixture.h"

TEST(ShapeRaster, CoverageIsOneInsideZeroOutsideAndRampsAcrossTheEdge) {
    struct Case {
        ShapeKind shape;
        float w, h, radius, ring;
        Vec2 point;
        float coverage;
    };
    // Points are offsets from the shape's centre. Coverage is 0.5 on the edge and already 1 half a
    // unit inside it. At (7.5, 7.5) the distance is about 10.6, beyond the radius of 10. The
    // rounded corner's arc is centred at (5, 5), so (9.5, 9.5) lies about 6.4 from it, outside the
    // radius of 5. A ring of 3 covers distances 7 to 10, which puts 8.5 mid-band.
    const Case cases[] = {
        {ShapeKind::ELLIPSE, 20.f, 20.f, 0.f, 0.f, {0.f, 0.f}, 1.f},
        {ShapeKind::ELLIPSE, 20.f, 20.f, 0.f, 0.f, {10.f, 0.f}, 0.5f}, // on the edge
        {ShapeKind::ELLIPSE, 20.f, 20.f, 0.f, 0.f, {7.5f, 7.5f}, 0.f}, // past the rim at 45 degrees
        {ShapeKind::ELLIPSE, 40.f, 10.f, 0.f, 0.f, {19.5f, 0.f}, 1.f},
        {ShapeKind::ELLIPSE, 40.f, 10.f, 0.f, 0.f, {0.f, 6.f}, 0.f},
        {ShapeKind::ROUNDED_RECTANGLE, 20.f, 20.f, 5.f, 0.f, {9.5f, 0.f}, 1.f},
        {ShapeKind::ROUNDED_RECTANGLE, 20.f, 20.f, 5.f, 0.f, {9.5f, 9.5f}, 0.f}, // the corner is cut
        {ShapeKind::RECTANGLE, 20.f, 20.f, 5.f, 0.f, {9.5f, 9.5f}, 1.f},         // no radius on a plain one
        {ShapeKind::ELLIPSE, 20.f, 20.f, 0.f, 3.f, {0.f, 0.f}, 0.f},             // a ring's hole
        {ShapeKind::ELLIPSE, 20.f, 20.f, 0.f, 3.f, {8.5f, 0.f}, 1.f},            // its band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.shape) << " at " << c.point.x << "," << c.point.y);
        EXPECT_NEAR(ShapeRaster::Coverage(c.shape, c.w, c.h, c.radius, c.ring, c.point), c.coverage, 0.02f);
    }
    const auto px = ShapeRaster::Rasterize(ShapeKind::ELLIPSE, 16, 8, 0.f, 0.f);
    ASSERT_EQ(px.size(), 16u * 8u * 4u);
    // Four bytes a pixel, row by row, with alpha last: this is the alpha at x 8, y 4, beside the
    // centre. Index 3 is the alpha of the top-left pixel, outside the ellipse.
    EXPECT_EQ(px[(4 * 16 + 8) * 4 + 3], 255);
    EXPECT_EQ(px[3], 0);
    EXPECT_TRUE(ShapeRaster::Rasterize(ShapeKind::ELLIPSE, 0, 8, 0.f, 0.f).empty());

    // A 20 x 6 bar turned a quarter stands 6 x 20; turned 45 degrees, it covers a diagonal.
    auto alpha = [](const std::vector<std::uint8_t>& _Px, int _W, int _X, int _Y) {
        return _Px[(_Y * _W + _X) * 4 + 3];
    };
    // The shape is centred in the 22 x 22 bitmap, so the upright bar spans x 8 to 14 and y 1 to
    // 21.
    const auto upright =
        ShapeRaster::RasterizeTurned(ShapeKind::RECTANGLE, 20.f, 6.f, 0.f, 0.f, 90.f, 22, 22);
    EXPECT_EQ(alpha(upright, 22, 11, 2), 255);
    EXPECT_EQ(alpha(upright, 22, 2, 11), 0);
    const auto diagonal =
        ShapeRaster::RasterizeTurned(ShapeKind::RECTANGLE, 20.f, 6.f, 0.f, 0.f, 45.f, 22, 22);
    // Counter-clockwise on screen: the bar rises to the right.
    EXPECT_EQ(alpha(diagonal, 22, 16, 5), 255);
    EXPECT_EQ(alpha(diagonal, 22, 5, 5), 0);
}

TEST(ShapeRaster, DiscSizesComeFromFewBucketsNeverSmaller) {
    std::set<int> used;
    for (int n = 1; n <= 200; ++n) {
        const int b = ShapeCache::Bucket(n);
        EXPECT_GE(b, n);
        // Sizes up to 8 are kept exact; above that a bucket may exceed the size by about a tenth,
        // so 50 may get at most 56.
        EXPECT_LE(b, n <= 8 ? n : static_cast<int>(n * 1.1f) + 1) << n;
        EXPECT_EQ(ShapeCache::Bucket(b), b) << "a bucket is its own bucket";
        used.insert(b);
    }
    EXPECT_LT(used.size(), 70u);
}

TEST(ShapeRaster, RadialFanSweepsFromItsOriginThroughTheCorners) {
    struct Case {
        float amount;
        FillOrigin origin;
        bool clockwise;
        std::vector<Vec2> points;
    };
    // The rectangle is 10 x 10 with y pointing down. A fan starts at the centre, then the middle
    // of the origin's side, then the corners it passes, then where the sweep stops. An eighth from
    // the bottom stops exactly on the corner (0, 10), which is listed once. A full turn ends on
    // its starting point again, and an amount of zero gives no points.
    const Case cases[] = {
        {0.f, FillOrigin::TOP, true, {}},
        {0.25f, FillOrigin::TOP, true, {{5.f, 5.f}, {5.f, 0.f}, {10.f, 0.f}, {10.f, 5.f}}},
        {0.25f, FillOrigin::TOP, false, {{5.f, 5.f}, {5.f, 0.f}, {0.f, 0.f}, {0.f, 5.f}}},
        {0.125f, FillOrigin::BOTTOM, true, {{5.f, 5.f}, {5.f, 10.f}, {0.f, 10.f}}},
        {0.25f, FillOrigin::LEFT, true, {{5.f, 5.f}, {0.f, 5.f}, {0.f, 0.f}, {5.f, 0.f}}},
        {1.f,
         FillOrigin::RIGHT,
         true,
         {{5.f, 5.f}, {10.f, 5.f}, {10.f, 10.f}, {0.f, 10.f}, {0.f, 0.f}, {10.f, 0.f}, {10.f, 5.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.amount << " from " << static_cast<int>(c.origin) << (c.clockwise ? " cw" : " ccw"));
        const auto fan = ShapeRaster::RadialFan(10.f, 10.f, c.amount, c.origin, c.clockwise);
        // Must stop the test on a mismatch, since the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(fan.size(), c.points.size());
        for (std::size_t i = 0; i < fan.size(); ++i) {
            EXPECT_NEAR(fan[i].x, c.points[i].x, 1e-3f) << i;
            EXPECT_NEAR(fan[i].y, c.points[i].y, 1e-3f) << i;
        }
    }
}

TEST_F(BackendTest, FillsShowTheirShareOfTheRect) {
    OpenWithCamera();
    struct Case {
        Fill fill;
        // Which quarters of the square are drawn: top-left, top-right, bottom-left, bottom-right.
        bool quarters[4];
    };
    // For example, three quarters clockwise from the bottom sweeps bottom-left, top-left and
    // top-right, leaving bottom-right empty.
    const Case cases[] = {
        {{FillMethod::NONE, 1.f}, {true, true, true, true}},
        {{FillMethod::RADIAL_360, 0.25f, FillOrigin::TOP, true}, {false, true, false, false}},
        {{FillMethod::RADIAL_360, 0.5f, FillOrigin::TOP, false}, {true, false, true, false}},
        {{FillMethod::RADIAL_360, 0.75f, FillOrigin::BOTTOM, true}, {true, true, true, false}},
        {{FillMethod::HORIZONTAL, 0.5f, FillOrigin::LEFT}, {true, false, true, false}},
        {{FillMethod::HORIZONTAL, 0.5f, FillOrigin::RIGHT}, {false, true, false, true}},
        {{FillMethod::VERTICAL, 0.5f, FillOrigin::BOTTOM}, {false, false, true, true}},
        {{FillMethod::VERTICAL, 0.5f, FillOrigin::TOP}, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.fill.method) << " " << c.fill.amount);
        const int pass = FrameRenderer::AddPass(*SceneManager::GetActiveScene(), 10, [&c](DrawList& _List) {
            for (ShapeKind shape : {ShapeKind::RECTANGLE, ShapeKind::ROUNDED_RECTANGLE}) {
                SpriteCommand s;
                s.shape = shape;
                s.rect = shape == ShapeKind::RECTANGLE ? Rect(70.f, 100.f, 200.f, 200.f)
                                                       : Rect(300.f, 100.f, 200.f, 200.f);
                s.cornerRadius = 10.f;
                s.color = Color::white();
                s.fill = c.fill;
                _List.AddSprite(s);
            }
        });
        const Pixels p = RenderFrames(1);
        // Without this the pass would go on drawing in the next case, and its white quarters would
        // show where that case expects none.
        FrameRenderer::RemovePass(*SceneManager::GetActiveScene(), pass);
        for (int left : {70, 300}) {
            // The middle of each 100-pixel quarter, far from the fill's edges and the rounded
            // corners.
            const int qx[4] = {left + 50, left + 150, left + 50, left + 150};
            const int qy[4] = {150, 150, 250, 250};
            for (int q = 0; q < 4; ++q)
                EXPECT_EQ(p.At(qx[q], qy[q]) == 0xFFFFFF, c.quarters[q])
                    << "quarter " << q << " of the square at " << left;
        }
    }
}

TEST_F(BackendTest, RectsThatMeetAtAFractionOfAPixelLeaveNoGapAndDoNotOverlap) {
    OpenWithCamera();
    // A row and a column of half-transparent white cells cut at fractions of a pixel, as the
    // tutorial's dimmed screen is cut around its frames: between two cells no pixel may show the
    // background alone (a gap) or both cells at once (a darker seam).
    const float cuts[] = {100.f, 187.6f, 213.3f, 300.45f, 351.5f, 420.f};
    const int pass = FrameRenderer::AddPass(*SceneManager::GetActiveScene(), 10, [&cuts](DrawList& _List) {
        // Six cuts make five cells, each starting at the very cut where the one before ends. The
        // row lies at y 500 to 560 and the column at y 100 to 420, so the two never blend with
        // each other.
        for (std::size_t i = 0; i + 1 < std::size(cuts); ++i) {
            for (bool vertical : {false, true}) {
                SpriteCommand s;
                s.shape = ShapeKind::RECTANGLE;
                s.rect = vertical ? Rect(440.f, cuts[i], 60.f, cuts[i + 1] - cuts[i])
                                  : Rect(cuts[i], 500.f, cuts[i + 1] - cuts[i], 60.f);
                s.color = Color::white().WithAlpha(0.5f);
                _List.AddSprite(s);
            }
        }
    });
    const Pixels p = RenderFrames(1);
    FrameRenderer::RemovePass(*SceneManager::GetActiveScene(), pass);
    // Taken inside the first cell, away from any cut, as the colour of one layer over the
    // background. It must differ from the background, or a row where nothing was drawn would pass.
    const std::uint32_t once = p.At(150, 530);
    ASSERT_NE(once, c_Background);
    // The outer ends, 100 and 420, are whole pixels, so only the inner cuts can cause a
    // difference.
    for (int x = 100; x < 420; ++x)
        EXPECT_EQ(p.At(x, 530), once) << "along the row at x " << x;
    for (int y = 100; y < 420; ++y)
        EXPECT_EQ(p.At(470, y), once) << "down the column at y " << y;
}
