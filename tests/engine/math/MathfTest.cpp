/*
 * Checks the rounding of floats to int and the turning of vectors by degrees. Rounding is tested
 * first on halfway values and then at the limits of int, where a plain cast would be undefined.
 * The rotation cases run through both the 2D and the 3D function, which must agree in x and y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

TEST(MathfTest, RoundToIntRoundsHalfwayCasesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // 0.49999997 is the largest float below 0.5. Adding 0.5 and cutting off the fraction would
    // give 1 for it, because the sum itself rounds up to 1.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},        {2.5f, 2},       {3.5f, 4}, {-0.5f, 0},  {-1.5f, -2},
        {-2.5f, -2}, {0.49999997f, 0}, {2.5000002f, 3}, {2.6f, 3}, {-2.6f, -3}, {7.f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
        EXPECT_EQ(RoundToInt(c.value), c.expected);
    }
}

TEST(MathfTest, RoundToIntSaturatesBeyondTheIntRangeAndGivesZeroForNaN) {
    // int's maximum, 2^31 - 1, has no exact float and converts to 2^31, so comparing a value with
    // it as a float needs care at the boundary.
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {
        {2147483520.f, 2147483520}, // the largest float below 2^31 still fits
        {2147483648.f, max},        // 2^31 does not
        {1e20f, max},
        {std::numeric_limits<float>::infinity(), max},
        {-2147483648.f, min}, // -2^31 is exactly int's minimum
        {-2147483904.f, min}, // the next float below it is out of range
        {-1e20f, min},
        {-std::numeric_limits<float>::infinity(), min},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInt(c.value), c.expected);
    }
}

TEST(MathfTest, RotateTurnsCounterClockwiseByDegrees) {
    struct Case {
        Vec2 v;
        float degrees;
        Vec2 expected;
    };
    const Case cases[] = {
        {{1.f, 0.f}, 90.f, {0.f, 1.f}},   {{1.f, 0.f}, -90.f, {0.f, -1.f}},
        {{0.f, 2.f}, 180.f, {0.f, -2.f}}, {{1.f, 0.f}, 45.f, {std::sqrt(0.5f), std::sqrt(0.5f)}},
        {{3.f, 4.f}, 360.f, {3.f, 4.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const Vec2 r = Vec2::Rotate(c.v, c.degrees);
        // Compared with a tolerance, since 90 degrees in radians is not exact in a float and its
        // cosine comes out slightly off zero.
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
        const Vec3 r3 = Vec3::RotateZ(Vec3(c.v.x, c.v.y, 7.f), c.degrees);
        EXPECT_NEAR(r3.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r3.y, c.expected.y, 1e-5f);
        // Exact, because a turn about z has no reason to touch z.
        EXPECT_EQ(r3.z, 7.f);
    }
}
