// The kinds of designer field: both ends of a bound are values a designer may write, anything past
// them is one problem naming the file and the field, and a field whose read already failed is not
// named a second time; a field that may be left out and a list of objects read as the file has them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetFields.h"
#include "engine/platform/AssetReader.h"

using nlohmann::json;

namespace {
// A read of field "v" that returns whether it kept the file's value rather than the fallback.
using BoundedRead = std::function<bool(const AssetReader&)>;

template <class Kind, class M> BoundedRead Kept(Kind _Kind, M _Fallback) {
    return [=](const AssetReader& _R) { return !(_Kind.Read(_R, "v", _Fallback) == _Fallback); };
}
float X(Vec2 _V) {
    return _V.x;
}
float X(Vec3 _V) {
    return _V.x;
}
template <class Kind, class M> BoundedRead KeptX(Kind _Kind, M _Fallback) {
    return [=](const AssetReader& _R) { return X(_Kind.Read(_R, "v", _Fallback)) != X(_Fallback); };
}

enum class Shape { ROUND, SQUARE };

const BoundedRead c_IntWithin = Kept(IntField::Within(-2, 3), 99);
const BoundedRead c_IntAtLeast = Kept(IntField::AtLeast(1), 99);
const BoundedRead c_IntOrNone = Kept(IntField::Within(1, 100).Or(-1, "for no maximum"), 99);
const BoundedRead c_NumberWithin = Kept(NumberField::Within(0.5f, 2.f), 99.f);
const BoundedRead c_NumberAtLeast = Kept(NumberField::AtLeast(0.5f), 99.f);
const BoundedRead c_Positive = Kept(NumberField::Positive(), 99.f);
const BoundedRead c_PositiveUpTo = Kept(NumberField::Positive(2.f), 99.f);
const BoundedRead c_PointWithin = KeptX(PointField::Within(5.f), Vec3{99.f, 99.f, 99.f});
const BoundedRead c_SizeUpTo = KeptX(SizeField::UpTo(4.f), Vec2{99.f, 99.f});
const BoundedRead c_RangeWithin = KeptX(RangeField::Within(-1.f, 1.f), Vec2{99.f, 99.f});
const BoundedRead c_IntList = Kept(IntListField::AtLeast(1), std::vector<int>{99});
const BoundedRead c_Choice =
    Kept(ChoiceField<Shape>("shape", {{"ROUND", Shape::ROUND}, {"SQUARE", Shape::SQUARE}}), Shape::SQUARE);
} // namespace

TEST(AssetFieldsTest, TheEndsAreInsideAndOnePastThemIsOneProblem) {
    const struct Case {
        const char* read;
        const BoundedRead& bounded;
        json value;
        bool kept;
        std::string problem = {}; // what is wrong, when it matters
    } cases[]{
        {"IntWithin", c_IntWithin, -2, true},
        {"IntWithin", c_IntWithin, 3, true},
        {"IntWithin", c_IntWithin, -3, false, "must be between -2 and 3"},
        {"IntWithin", c_IntWithin, 4, false},
        {"IntAtLeast", c_IntAtLeast, 1, true},
        {"IntAtLeast", c_IntAtLeast, 0, false, "must be at least 1"},
        // The one value outside the bound that means something of its own, and its neighbours.
        {"IntOrNone", c_IntOrNone, -1, true},
        {"IntOrNone", c_IntOrNone, 100, true},
        {"IntOrNone", c_IntOrNone, 0, false, "must be between 1 and 100, or -1 for no maximum"},
        {"IntOrNone", c_IntOrNone, -2, false},
        {"IntOrNone", c_IntOrNone, 101, false},
        {"NumberWithin", c_NumberWithin, 0.5, true},
        {"NumberWithin", c_NumberWithin, 2, true},
        {"NumberWithin", c_NumberWithin, 0.49, false, "must be between 0.5 and 2"},
        {"NumberWithin", c_NumberWithin, 2.01, false},
        {"NumberAtLeast", c_NumberAtLeast, 0.5, true},
        {"NumberAtLeast", c_NumberAtLeast, 0.25, false, "must be at least 0.5"},
        {"Positive", c_Positive, 0.01, true},
        {"Positive", c_Positive, 0, false, "must be above 0"},
        {"Positive", c_Positive, -1, false, "must be above 0"},
        {"PositiveUpTo", c_PositiveUpTo, 2, true},
        {"PositiveUpTo", c_PositiveUpTo, 1e-6, true},
        {"PositiveUpTo", c_PositiveUpTo, 0, false},
        {"PositiveUpTo", c_PositiveUpTo, -1, false},
        {"PositiveUpTo", c_PositiveUpTo, 2.01, false, "must be above 0 and at most 2"},
        {"PointWithin", c_PointWithin, {-5, 5, 0}, true},
        {"PointWithin", c_PointWithin, {0, 0, 5.1}, false},
        {"PointWithin", c_PointWithin, {-5.1, 0, 0}, false},
        {"SizeUpTo", c_SizeUpTo, {4, 0.1}, true},
        {"SizeUpTo", c_SizeUpTo, {4, 0}, false},
        {"SizeUpTo", c_SizeUpTo, {4.1, 1}, false},
        {"RangeWithin", c_RangeWithin, {-1, 1}, true},
        {"RangeWithin", c_RangeWithin, {0, 0}, true},
        {"RangeWithin", c_RangeWithin, {-1.1, 0}, false},
        {"RangeWithin", c_RangeWithin, {0, 1.1}, false},
        {"IntList", c_IntList, {1, 5}, true},
        {"IntList", c_IntList, json::array(), true},
        {"Choice", c_Choice, "ROUND", true},
        {"Choice", c_Choice, "round", false, "unknown shape \"round\" (ROUND or SQUARE)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.read) + " " + c.value.dump());
        const json file{{"v", c.value}};
        const AssetReader reader(file, "Probe.json");
        LogCapture log;
        EXPECT_EQ(c.bounded(reader), c.kept);
        EXPECT_EQ(reader.Errors().size(), c.kept ? 0u : 1u) << ::testing::PrintToString(reader.Errors());
        if (!c.kept && !reader.Errors().empty()) {
            EXPECT_EQ(reader.Errors()[0].rfind("Probe.json: field \"v\": " + c.problem, 0), 0u)
                << reader.Errors()[0];
        }
    }
}

// An entry of a list is named by its place, each one that is wrong, and the list falls back whole.
TEST(AssetFieldsTest, EveryEntryOfAListBelowItsBoundIsNamedByItsIndex) {
    const json file{{"v", {3, 0, 2, -4}}};
    const AssetReader reader(file, "Probe.json");
    LogCapture log;
    EXPECT_EQ(IntListField::AtLeast(1).Read(reader, "v", {7}), std::vector<int>{7});
    EXPECT_EQ(reader.Errors(), (std::vector<std::string>{R"(Probe.json: field "v[1]": must be at least 1)",
                                                         R"(Probe.json: field "v[3]": must be at least 1)"}));
}

// A value the read itself refuses (missing, mistyped, misshapen) is named by that read alone.
TEST(AssetFieldsTest, AFailedReadIsNotNamedAgainForItsBound) {
    const struct Case {
        const char* read;
        const BoundedRead& bounded;
        json file;
    } cases[]{
        {"IntWithin", c_IntWithin, json::object()},
        {"IntWithin", c_IntWithin, {{"v", "three"}}},
        {"IntOrNone", c_IntOrNone, {{"v", 1.5}}},
        {"NumberWithin", c_NumberWithin, {{"v", true}}},
        {"PositiveUpTo", c_PositiveUpTo, json::object()},
        {"PointWithin", c_PointWithin, {{"v", {1, 2}}}},
        {"SizeUpTo", c_SizeUpTo, {{"v", 4}}},
        {"RangeWithin", c_RangeWithin, {{"v", {1, -1}}}}, // min above max
        {"IntList", c_IntList, {{"v", {1, "two"}}}},
        {"Choice", c_Choice, {{"v", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.read) + " " + c.file.dump());
        const AssetReader reader(c.file, "Probe.json");
        LogCapture log;
        EXPECT_FALSE(c.bounded(reader));
        EXPECT_EQ(reader.Errors().size(), 1u) << ::testing::PrintToString(reader.Errors());
    }
}

namespace {
struct Part {
    int m_Size = 1;
};
struct Kit {
    int m_Count = 2;
    std::vector<Part> m_Parts;
};

const AssetFields<Kit>& KitFields() {
    static const AssetFields<Part> s_Part{Field("m_Size", &Part::m_Size, IntField::AtLeast(1))};
    static const AssetFields<Kit> s_Kit{
        Optional("m_Count", &Kit::m_Count, IntField::AtLeast(0)),
        List("m_Parts", &Kit::m_Parts, s_Part),
    };
    return s_Kit;
}
} // namespace

// A field that may be left out keeps its default without a word, and is held to its bound when
// it is there; a list's objects are named by their place, and a field none of them describes is
// reported unknown.
TEST(AssetFieldsTest, OptionalFieldsAndListsReadAsTheFileHasThem) {
    const struct Case {
        json file;
        int count;
        std::vector<int> sizes;
        std::vector<std::string> errors;
    } cases[]{
        {{{"m_Parts", json::array()}}, 2, {}, {}},
        {{{"m_Count", 0}, {"m_Parts", {{{"m_Size", 3}}, {{"m_Size", 4}}}}}, 0, {3, 4}, {}},
        {{{"m_Count", -1}, {"m_Parts", json::array()}},
         2,
         {},
         {R"(K.json: field "m_Count": must be at least 0)"}},
        {{{"m_Parts", {{{"m_Size", 3}}, {{"m_Size", 0}}}}},
         2,
         {3, 1},
         {R"(K.json: field "m_Parts[1].m_Size": must be at least 1)"}},
        {{{"m_Parts", {{{"m_Size", 3}, {"m_Sise", 4}}}}},
         2,
         {3},
         {R"(K.json: unknown field "m_Parts[0].m_Sise" (did you mean "m_Parts[0].m_Size"?))"}},
        {json::object(), 2, {}, {R"(K.json: field "m_Parts": missing)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.dump());
        LogCapture log;
        const AssetReader reader(c.file, "K.json");
        Kit kit;
        KitFields().Read(reader, kit);
        reader.ReportUnknownFields();
        EXPECT_EQ(kit.m_Count, c.count);
        std::vector<int> sizes;
        for (const Part& part : kit.m_Parts)
            sizes.push_back(part.m_Size);
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(reader.Errors(), c.errors);
    }
}
