#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/math/Curve.h"

namespace {
struct Sample {
    float time;
    float expected;
};

void ExpectSamples(const Curve& _Curve, std::initializer_list<Sample> _Samples) {
    for (const Sample& s : _Samples) {
        SCOPED_TRACE(s.time);
        EXPECT_NEAR(_Curve.Evaluate(s.time), s.expected, 1e-5f);
    }
}
} // namespace

TEST(CurveTest, PassesThroughEveryKey) {
    const Curve c({{0.f, 1.f, 0.f, 3.f}, {0.4f, -2.f, 5.f, -1.f}, {1.f, 0.5f, 2.f, 0.f}});
    ExpectSamples(c, {{0.f, 1.f}, {0.4f, -2.f}, {1.f, 0.5f}});
}

TEST(CurveTest, HoldsTheEndValuesOutsideTheKeys) {
    // Steep end tangents must not extrapolate.
    const Curve c({{0.2f, 1.f, 9.f, 9.f}, {0.8f, 3.f, 9.f, 9.f}});
    ExpectSamples(c, {{0.f, 1.f}, {-100.f, 1.f}, {0.2f, 1.f}, {0.8f, 3.f}, {1.f, 3.f}, {100.f, 3.f}});
}

TEST(CurveTest, InterpolatesWithHermiteSegments) {
    ExpectSamples(Curve::Linear(0.f, 0.f, 1.f, 10.f), {{0.25f, 2.5f}, {0.5f, 5.f}, {0.9f, 9.f}});
    // Flat tangents: smoothstep, 3s^2 - 2s^3.
    ExpectSamples(Curve::EaseInOut(0.f, 0.f, 1.f, 1.f), {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    ExpectSamples(Curve::EaseInOut(2.f, 10.f, 4.f, 0.f), {{2.5f, 8.4375f}, {3.f, 5.f}});
    // A segment uses the out tangent of its first key and the in tangent of its second; the
    // others are there to catch a swap.
    ExpectSamples(Curve({{0.f, 0.f, 50.f, 2.f}, {1.f, 1.f, 0.f, -50.f}}), {{0.5f, 0.75f}});
    ExpectSamples(Curve({{0.f, 0.f, 50.f, 0.f}, {1.f, 1.f, 0.f, -50.f}}), {{0.25f, 0.15625f}});
    // Tangents are slopes per unit of time, so a segment twice as long bulges twice as much.
    ExpectSamples(Curve({{1.f, 0.f, 0.f, 1.f}, {3.f, 0.f, -1.f, 0.f}}), {{2.f, 0.5f}});
}

TEST(CurveTest, EdgeCasesOfTheKeyList) {
    ExpectSamples(Curve(), {{0.f, 0.f}, {1.f, 0.f}});
    ExpectSamples(Curve({{0.5f, 4.f, 1.f, 1.f}}), {{0.f, 4.f}, {0.5f, 4.f}, {1.f, 4.f}});
    ExpectSamples(Curve::Constant(0.f, 1.f, 3.f), {{-1.f, 3.f}, {0.3f, 3.f}, {2.f, 3.f}});
    // Equal times: a single key at that time.
    EXPECT_EQ(Curve::Linear(1.f, 2.f, 1.f, 5.f).GetLength(), 1);
    ExpectSamples(Curve::Linear(1.f, 2.f, 1.f, 5.f), {{0.f, 2.f}, {3.f, 2.f}});
    // Keys given out of order are sorted.
    ExpectSamples(Curve({{1.f, 10.f, 10.f, 10.f}, {0.f, 0.f, 10.f, 10.f}}), {{0.5f, 5.f}});
    // Two keys at one time make a jump; the later one holds from that time on.
    ExpectSamples(Curve({{0.f, 0.f}, {1.f, 0.f}, {1.f, 5.f}, {2.f, 5.f}}),
                  {{0.999f, 0.f}, {1.f, 5.f}, {1.5f, 5.f}});
    // A NaN time must not read past the keys.
    EXPECT_EQ(Curve::Linear(0.f, 1.f, 1.f, 2.f).Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.f);
}

TEST(CurveTest, AddKeyKeepsTimeOrder) {
    Curve c;
    c.AddKey({1.f, 1.f, 0.f, 0.f});
    c.AddKey({0.f, 0.f, 0.f, 0.f});
    c.AddKey({0.5f, 7.f, 0.f, 0.f});
    ASSERT_EQ(c.GetLength(), 3);
    EXPECT_EQ(c.GetKeys()[0].time, 0.f);
    EXPECT_EQ(c.GetKeys()[1].time, 0.5f);
    EXPECT_EQ(c.GetKeys()[2].time, 1.f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 7.f);
}

TEST(CurveTest, FromJsonReadsBothKeyForms) {
    std::string error;
    const auto c = Curve::FromJson(
        nlohmann::json::parse(
            R"([[0, 0, 0, 2], {"time": 1, "value": 1, "in": 0, "out": 0}, [2.5, -1, 0.5, 0]])"),
        error);
    ASSERT_TRUE(c.has_value()) << error;
    ASSERT_EQ(c->GetLength(), 3);
    EXPECT_EQ(c->GetKeys()[0], (Keyframe{0.f, 0.f, 0.f, 2.f}));
    EXPECT_EQ(c->GetKeys()[1], (Keyframe{1.f, 1.f, 0.f, 0.f}));
    EXPECT_EQ(c->GetKeys()[2], (Keyframe{2.5f, -1.f, 0.5f, 0.f}));
    EXPECT_NEAR(c->Evaluate(0.5f), 0.75f, 1e-5f);
}

TEST(CurveTest, FromJsonRejectsMalformedCurves) {
    struct Case {
        const char* json;
        const char* errorContains;
    };
    const Case cases[] = {
        {R"({"time": 0})", "array"},
        {R"([])", "at least one key"},
        {R"([[0, 1, 0]])", "key 0"},
        {R"([[0, 1, 0, 0, 0]])", "key 0"},
        {R"([[0, 0, 0, 0], [1, "1", 0, 0]])", "key 1"},
        {R"([[0, true, 0, 0]])", "key 0"},
        {R"([[0, 1e39, 0, 0]])", "key 0"},
        {R"([{"time": 0, "value": 1, "in": 0}])", "missing \"out\""},
        {R"([{"time": "0", "value": 1, "in": 0, "out": 0}])", "\"time\" must be a number"},
        {R"([0.5])", "key 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(Curve::FromJson(nlohmann::json::parse(c.json), error).has_value());
        EXPECT_NE(error.find(c.errorContains), std::string::npos) << error;
    }
}
