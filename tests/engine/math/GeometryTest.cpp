/*
 * Checks rectangles, rays, planes and axis-aligned boxes against values worked out by hand.
 * Rectangles are expected to be half-open and boxes closed, so a shared edge or face counts
 * differently for the two. Rays carry a unit direction, which lets the plane cases read the value
 * Raycast writes as a plain distance. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

TEST(RectTest, EdgesAndCenter) {
    const Rect r(1.f, 2.f, 4.f, 6.f);
    EXPECT_EQ(r.xMin(), 1.f);
    EXPECT_EQ(r.xMax(), 5.f);
    EXPECT_EQ(r.yMin(), 2.f);
    EXPECT_EQ(r.yMax(), 8.f);
    EXPECT_EQ(r.center(), Vec2(3.f, 5.f));
    EXPECT_EQ(r.size(), Vec2(4.f, 6.f));
    EXPECT_EQ(Rect::MinMaxRect(1.f, 2.f, 5.f, 8.f), r);
}

TEST(RectTest, ContainsIsClosedAtTheMinimumAndOpenAtTheMaximum) {
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Rect r(0.f, 0.f, 2.f, 1.f);
    const Case cases[] = {
        {{1.f, 0.5f}, true}, {{0.f, 0.f}, true},      {{0.f, 0.999f}, true},  {{2.f, 0.5f}, false},
        {{1.f, 1.f}, false}, {{-0.01f, 0.5f}, false}, {{1.f, -0.01f}, false}, {{3.f, 3.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    // A width of -2 puts the right edge at -2, below the left edge at 0. The point x = -1 lies
    // between the two and still counts as outside.
    EXPECT_FALSE(Rect(0.f, 0.f, -2.f, 1.f).Contains({-1.f, 0.5f}));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Rect r(0.f, 0.f, 2.f, 2.f);
    const Case cases[] = {
        {Rect(1.f, 1.f, 2.f, 2.f), true},   // corner overlap
        {Rect(0.5f, 0.5f, 1.f, 1.f), true}, // inside
        {Rect(-1.f, -1.f, 4.f, 4.f), true}, // around
        {Rect(2.f, 0.f, 1.f, 2.f), false},  // touches the right edge
        {Rect(0.f, -1.f, 2.f, 1.f), false}, // touches the bottom edge
        {Rect(5.f, 5.f, 1.f, 1.f), false},  // apart
        {Rect(0.5f, 3.f, 1.f, 1.f), false}, // same columns, above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.x << ", " << c.other.y);
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps);
        // Overlap has to be symmetric. Asking both ways also turns the "inside" row into an
        // "around" case and the reverse.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
    }
}

TEST(RayTest, NormalisesItsDirection) {
    const Ray ray({1.f, 2.f, 3.f}, {0.f, 0.f, 4.f});
    EXPECT_EQ(ray.GetDirection(), Vec3(0.f, 0.f, 1.f));
    // 2.5 along the unit direction gives z = 3 + 2.5 = 5.5; with the length of 4 kept it would be
    // 13.
    EXPECT_EQ(ray.GetPoint(2.5f), Vec3(1.f, 2.f, 5.5f));
    // A zero vector has no unit form. It is expected to stay zero instead of turning into NaN
    // through a division by its length.
    EXPECT_EQ(Ray({1.f, 1.f, 1.f}, Vec3::zero()).GetDirection(), Vec3::zero());
}

TEST(PlaneTest, RaycastAgainstTheBoardPlane) {
    // The drag plane: z = 0, normal toward the camera.
    const Plane board(Vec3(0.f, 0.f, -1.f), Vec3::zero());
    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float enter;
    };
    // The oblique ray climbs 1 in y for each 1 in z, so crossing the 10 units to the plane takes
    // 10 * sqrt(2), about 14.14.
    const float diagonal = 10.f * std::sqrt(2.f);
    const Case cases[] = {
        {"straight from the camera", Ray({1.f, 2.f, -10.f}, {0.f, 0.f, 1.f}), true, 10.f},
        {"oblique", Ray({0.f, 0.f, -10.f}, {0.f, 1.f, 1.f}), true, diagonal},
        {"from the far side", Ray({0.f, 0.f, 5.f}, {0.f, 0.f, -1.f}), true, 5.f},
        {"parallel", Ray({0.f, 0.f, -10.f}, {1.f, 0.f, 0.f}), false, 0.f},
        {"plane behind", Ray({0.f, 0.f, -10.f}, {0.f, 0.f, -1.f}), false, -10.f},
        {"starting on the plane", Ray({3.f, 3.f, 0.f}, {0.f, 0.f, 1.f}), false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 123 matches no row, so the check after the call also shows that a miss writes the value:
        // 0 when parallel or starting on the plane, -10 when the plane lies behind.
        float enter = 123.f;
        EXPECT_EQ(board.Raycast(c.ray, enter), c.hits);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    float enter = 0.f;
    ASSERT_TRUE(board.Raycast(Ray({1.f, 2.f, -10.f}, {0.f, 1.f, 1.f}), enter));
    const Vec3 p = Ray({1.f, 2.f, -10.f}, {0.f, 1.f, 1.f}).GetPoint(enter);
    EXPECT_NEAR(p.x, 1.f, 1e-5f);
    EXPECT_NEAR(p.y, 12.f, 1e-4f);
    EXPECT_NEAR(p.z, 0.f, 1e-4f);
}

TEST(PlaneTest, DistanceSideAndClosestPoint) {
    // The normal is normalised, the distance taken as given: the plane y - 2 = 0.
    const Plane p(Vec3(0.f, 2.f, 0.f), -2.f);
    EXPECT_EQ(p.GetNormal(), Vec3(0.f, 1.f, 0.f));
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5.f, 3.f, 1.f}), 1.f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5.f, 0.f, 1.f}), -2.f);
    EXPECT_TRUE(p.GetSide({0.f, 3.f, 0.f}));
    EXPECT_FALSE(p.GetSide({0.f, 1.f, 0.f}));
    EXPECT_EQ(p.ClosestPointOnPlane({5.f, 7.f, 1.f}), Vec3(5.f, 2.f, 1.f));
    // Built from a point, the distance is minus the dot product of normal and point, here -(1 *
    // 2). The two 9s lie along the plane and drop out.
    EXPECT_FLOAT_EQ(Plane(Vec3(0.f, 1.f, 0.f), Vec3(9.f, 2.f, 9.f)).GetDistance(), -2.f);
}

TEST(BoundsTest, ContainsAndIntersectsAreClosed) {
    // The second argument is the full size, so the box reaches half of it to either side. Its z
    // size of 0 makes it flat.
    const Bounds b({0.f, 0.f, 0.f}, {2.f, 4.f, 0.f});
    EXPECT_EQ(b.min(), Vec3(-1.f, -2.f, 0.f));
    EXPECT_EQ(b.max(), Vec3(1.f, 2.f, 0.f));
    EXPECT_TRUE(b.Contains({1.f, 2.f, 0.f}));
    EXPECT_FALSE(b.Contains({1.f, 2.f, 0.01f}));
    // This box starts at x = 2 - 1 = 1, exactly where b ends, and the shared face counts. Shifted
    // to 2.1 it starts at 1.1 and misses.
    EXPECT_TRUE(b.Intersects(Bounds({2.f, 0.f, 0.f}, {2.f, 2.f, 2.f})));
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0.f, 0.f}, {2.f, 2.f, 2.f})));
}
