// AssetReader's values with a fallback: vectors, colours and curves, as the settings files use
// them (their bounds are the field kinds', in AssetFieldsTests).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AssetReader.h"

using nlohmann::json;

namespace {
// The sentinel every case falls back to, so a fallback is told from a value read.
constexpr float c_Default = -7.f;

// One row of the table: the text is parsed, read runs on a reader over it, and both the floats and
// the list of errors must match. In a row that expects an error, value holds the fallback that
// read passes in, not anything from the text.
struct Case {
    const char* json;
    // Reads the field "v" and returns what it got, flattened to floats.
    std::function<std::vector<float>(const AssetReader&)> read;
    std::vector<float> value;
    const char* error; // nullptr: none
};

// The Flat overloads turn a vector, a range or a colour into a plain list of floats, so that one
// loop can compare every kind of value.
std::vector<float> Flat(Vec2 _V) {
    return {_V.x, _V.y};
}
std::vector<float> Flat(Vec3 _V) {
    return {_V.x, _V.y, _V.z};
}
std::vector<float> Flat(Color _C) {
    return {_C.r, _C.g, _C.b, _C.a};
}
} // namespace

TEST(AssetReaderValueTest, GoodValuesAreReadAndBadOnesFallBackWithOneError) {
    // The integer fallback is written as -7 so that, turned into a float, it equals c_Default and
    // the expected list d serves Int and Float alike.
    const auto Int = [](const AssetReader& r) { return std::vector<float>{float(r.Int("v", -7))}; };
    const auto Float = [](const AssetReader& r) { return std::vector<float>{r.Float("v", c_Default)}; };
    // The fallback is true, so 0.f can only come from a false that was read. The row with the
    // number 0 expects 1.f: the number is refused, not converted to false.
    const auto Bool = [](const AssetReader& r) { return std::vector<float>{r.Bool("v", true) ? 1.f : 0.f}; };
    // A string is reduced to its length: "abc" gives 3 and the text "fallback" gives 8, so a row
    // that expects a value read must not use a text of eight characters.
    const auto String = [](const AssetReader& r) {
        return std::vector<float>{float(r.String("v", "fallback").size())};
    };
    const auto V2 = [](const AssetReader& r) { return Flat(r.Vector2("v", {c_Default, c_Default})); };
    const auto V3 = [](const AssetReader& r) {
        return Flat(r.Vector3("v", {c_Default, c_Default, c_Default}));
    };
    const auto Range = [](const AssetReader& r) { return Flat(r.Range("v", {c_Default, c_Default})); };
    // The fallback has alpha 0, whereas a six-digit colour is read with alpha 1, so even a black
    // that was read would differ from it.
    const auto Colour = [](const AssetReader& r) { return Flat(r.Colour("v", Color(0.f, 0.f, 0.f, 0.f))); };
    const std::vector<float> d{c_Default}, d2{c_Default, c_Default}, d3{c_Default, c_Default, c_Default},
        clear{0.f, 0.f, 0.f, 0.f};

    const std::vector<Case> cases{
        {R"({"v": 3})", Int, {3.f}, nullptr},
        {R"({})", Int, d, R"(S.json: field "v": missing)"},
        {R"({"v": 2.5})", Int, d, R"(S.json: field "v": expected an integer, got 2.5)"},
        {R"({"v": 2})", Float, {2.f}, nullptr},
        {R"({"v": "2"})", Float, d, R"(S.json: field "v": expected a number, got a string)"},
        {R"({"v": false})", Bool, {0.f}, nullptr},
        {R"({"v": 0})", Bool, {1.f}, R"(S.json: field "v": expected true or false, got 0)"},
        {R"({"v": "abc"})", String, {3.f}, nullptr},
        {R"({})", String, {8.f}, R"(S.json: field "v": missing)"},
        {R"({"v": [1, -2]})", V2, {1.f, -2.f}, nullptr},
        {R"({"v": [1]})", V2, d2, R"(S.json: field "v": expected [x, y], got an array)"},
        {R"({"v": 1})", V2, d2, R"(S.json: field "v": expected [x, y], got 1)"},
        {R"({"v": [1, "2"]})", V2, d2, R"(S.json: field "v[1]": expected a number, got a string)"},
        {R"({"v": [1, 2, 3]})", V3, {1.f, 2.f, 3.f}, nullptr},
        {R"({"v": [1, 2]})", V3, d3, R"(S.json: field "v": expected [x, y, z], got an array)"},
        {R"({"v": [-1, 1]})", Range, {-1.f, 1.f}, nullptr},
        {R"({"v": [2, 2]})", Range, {2.f, 2.f}, nullptr},
        {R"({"v": [1, -1]})", Range, d2, R"(S.json: field "v": min is above max)"},
        {R"({"v": "#FF0000"})", Colour, {1.f, 0.f, 0.f, 1.f}, nullptr},
        {R"({"v": "#00FF0080"})", Colour, {0.f, 1.f, 0.f, 128.f / 255.f}, nullptr},
        {R"({"v": "red"})", Colour, clear,
         R"(S.json: field "v": expected a colour "#RRGGBB" or "#RRGGBBAA", got "red")"},
        {R"({"v": 3})", Colour, clear,
         R"(S.json: field "v": expected a colour "#RRGGBB" or "#RRGGBBAA", got 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        const json j = json::parse(c.json);
        AssetReader reader(j, "S.json");
        const std::vector<float> got = c.read(reader);
        // This must stop the test on a mismatch, because the loop below indexes c.value by the
        // size of got.
        ASSERT_EQ(got.size(), c.value.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_FLOAT_EQ(got[i], c.value[i]) << "element " << i;
        // The whole list is compared, so a second error for the same field fails the row as surely
        // as a wrong text does.
        EXPECT_EQ(reader.Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // Each error must also reach the log once. The capture is made anew for every row, so
        // counts do not add up across rows.
        EXPECT_EQ(log.Count(LogLevel::ERROR), c.error ? 1 : 0);
    }
}

TEST(AssetReaderValueTest, CurvesAreReadOrFallBack) {
    const Curve fallback = Curve::Constant(0.f, 1.f, 0.25f);
    LogCapture log;
    // The second entry of "good" gives 2 at 1, which the constant fallback of 0.25 could not. The
    // only entry of "bad" has two numbers instead of four.
    const json j = json::parse(R"({"good": [[0, 0, 0, 0], [1, 2, 0, 0]], "bad": [[0, 1]]})");
    AssetReader reader(j, "S.json");
    EXPECT_FLOAT_EQ(reader.FloatCurve("good", fallback).Evaluate(1.f), 2.f);
    // This is asked before the bad fields are read, because errors pile up in the reader.
    EXPECT_TRUE(reader.Ok());
    EXPECT_FLOAT_EQ(reader.FloatCurve("bad", fallback).Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(reader.FloatCurve("absent", fallback).Evaluate(0.5f), 0.25f);
    ASSERT_EQ(reader.Errors().size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this pins the file and
    // field but leaves the rest of the wording free.
    EXPECT_EQ(reader.Errors()[0].rfind(R"(S.json: field "bad": )", 0), 0u) << reader.Errors()[0];
    EXPECT_EQ(reader.Errors()[1], R"(S.json: field "absent": missing)");
}
