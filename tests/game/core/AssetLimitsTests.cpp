// The bounded reads of designer numbers: both ends of a range are values a designer may write,
// anything past them is one problem naming the field, and a field whose read already failed is
// not named a second time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetReader.h"
#include "game/core/AssetLimits.h"

using nlohmann::json;

namespace {
// A read of field "v" that returns whether it kept the file's value rather than the default.
using BoundedRead = std::function<bool(const AssetReader&)>;

// Feeds single values to the bounded readers of AssetLimits and checks both the result and the
// number of problems recorded. Each wrapper reads field "v" with fixed bounds and a default of 99,
// which lies outside all of those bounds, so getting 99 back means the file's value was refused.
// The two tests run the wrappers from tables: the first with well-formed values at and past the
// limits, the second with fields the read cannot use at all.
const BoundedRead c_IntWithin = [](const AssetReader& _R) {
    return AssetLimits::IntWithin(_R, "v", -2, 3, 99) != 99;
};
const BoundedRead c_FloatWithin = [](const AssetReader& _R) {
    return AssetLimits::FloatWithin(_R, "v", 0.5f, 2.f, 99.f) != 99.f;
};
// Takes only an upper bound; the lower one is zero, which is itself refused.
const BoundedRead c_PositiveUpTo = [](const AssetReader& _R) {
    return AssetLimits::PositiveUpTo(_R, "v", 2.f, 99.f) != 99.f;
};
// The bound applies to each component in both directions, from -5 to 5. Looking at x is enough
// because a refusal replaces the whole vector: {0, 0, 5.1} fails on z, and x still comes back as
// 99.
const BoundedRead c_Vector3Within = [](const AssetReader& _R) {
    return AssetLimits::Vector3Within(_R, "v", 5.f, {99.f, 99.f, 99.f}).x != 99.f;
};
// Both components must be above 0 and at most 4; again x alone shows whether the pair was
// replaced.
const BoundedRead c_SizeUpTo = [](const AssetReader& _R) {
    return AssetLimits::SizeUpTo(_R, "v", 4.f, {99.f, 99.f}).x != 99.f;
};
const BoundedRead c_RangeWithin = [](const AssetReader& _R) {
    return AssetLimits::RangeWithin(_R, "v", -1.f, 1.f, {99.f, 99.f}).x != 99.f;
};
} // namespace

TEST(AssetLimitsTest, TheEndsAreInsideAndOnePastThemIsOneProblem) {
    const struct Case {
        const char* read;
        // A reference to one of the constants above, which outlive the table.
        const BoundedRead& bounded;
        json value;
        bool kept;
    } cases[]{
        {"IntWithin", c_IntWithin, -2, true},
        {"IntWithin", c_IntWithin, 3, true},
        {"IntWithin", c_IntWithin, -3, false},
        {"IntWithin", c_IntWithin, 4, false},
        {"FloatWithin", c_FloatWithin, 0.5, true},
        {"FloatWithin", c_FloatWithin, 2, true},
        {"FloatWithin", c_FloatWithin, 0.49, false},
        {"FloatWithin", c_FloatWithin, 2.01, false},
        {"PositiveUpTo", c_PositiveUpTo, 2, true},
        {"PositiveUpTo", c_PositiveUpTo, 1e-6, true},
        {"PositiveUpTo", c_PositiveUpTo, 0, false},
        {"PositiveUpTo", c_PositiveUpTo, -1, false},
        {"PositiveUpTo", c_PositiveUpTo, 2.01, false},
        {"Vector3Within", c_Vector3Within, {-5, 5, 0}, true},
        {"Vector3Within", c_Vector3Within, {0, 0, 5.1}, false},
        {"Vector3Within", c_Vector3Within, {-5.1, 0, 0}, false},
        {"SizeUpTo", c_SizeUpTo, {4, 0.1}, true},
        {"SizeUpTo", c_SizeUpTo, {4, 0}, false},
        {"SizeUpTo", c_SizeUpTo, {4.1, 1}, false},
        {"RangeWithin", c_RangeWithin, {-1, 1}, true},
        {"RangeWithin", c_RangeWithin, {0, 0}, true},
        {"RangeWithin", c_RangeWithin, {-1.1, 0}, false},
        {"RangeWithin", c_RangeWithin, {0, 1.1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.read) + " " + c.value.dump());
        // The nested braces make an object with one key, so -2 becomes {"v": -2}.
        const json file{{"v", c.value}};
        const AssetReader reader(file, "Probe.json");
        LogCapture log;
        // The read has to come first, since it is what records the errors counted next.
        EXPECT_EQ(c.bounded(reader), c.kept);
        EXPECT_EQ(reader.Errors().size(), c.kept ? 0u : 1u) << ::testing::PrintToString(reader.Errors());
        // The count above does not stop the test, so an empty list is ruled out before its first
        // entry is used.
        if (!c.kept && !reader.Errors().empty()) {
            // Searching backwards from position 0 can only match at the start, so this demands
            // that the message begins with the file and field.
            EXPECT_EQ(reader.Errors()[0].rfind("Probe.json: field \"v\": ", 0), 0u) << reader.Errors()[0];
        }
    }
}

// A value the read itself refuses (missing, mistyped, misshapen) is named by that read alone.
TEST(AssetLimitsTest, AFailedReadIsNotNamedAgainForItsRange) {
    const struct Case {
        const char* read;
        const BoundedRead& bounded;
        // Holds the whole file rather than one value, so that an empty object can stand for a
        // missing field.
        json file;
    } cases[]{
        {"IntWithin", c_IntWithin, json::object()},          {"IntWithin", c_IntWithin, {{"v", "three"}}},
        {"FloatWithin", c_FloatWithin, {{"v", true}}},       {"PositiveUpTo", c_PositiveUpTo, json::object()},
        {"Vector3Within", c_Vector3Within, {{"v", {1, 2}}}}, {"SizeUpTo", c_SizeUpTo, {{"v", 4}}},
        {"RangeWithin", c_RangeWithin, {{"v", {1, -1}}}}, // min above max
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.read) + " " + c.file.dump());
        const AssetReader reader(c.file, "Probe.json");
        LogCapture log;
        // A failed read must return the default, which the wrapper turns into false.
        EXPECT_FALSE(c.bounded(reader));
        EXPECT_EQ(reader.Errors().size(), 1u) << ::testing::PrintToString(reader.Errors());
    }
}
