/*
 * Checks the table that ties layer names to layer numbers, and the bit masks built from it. Names
 * are looked up in both directions, GetMask turns a list of names into one bit per layer, and
 * Contains reads such a bit back. The tests count on Allies, Foes, Slots_A and Slots_B holding
 * layers 8 to 11 when they start. The last test adds to the table and then resets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "tests/engine/physics/TestLayers.h"

TEST_F(LayersTest, NamesAndLayersMatchBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"UI", 5},
        {"Allies", 8},  {"Foes", 9},          {"Slots_A", 10},       {"Slots_B", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    // The lookup is exact: another case, an underscore for the space or a trailing space makes a
    // name unknown, and unknown is -1, not layer 0.
    for (const char* unknown : {"", "allies", "Water", "Ignore_Raycast", "Foes "}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(LayerMask::NameToLayer(unknown), -1);
    }
    // Covers both free layers inside the table, such as 3 and 31, and numbers outside it, such as
    // -1 and 32. Both give an empty name.
    for (int unnamed : {-1, 3, 4, 12, 31, 32, 1000}) {
        SCOPED_TRACE(unnamed);
        EXPECT_EQ(LayerMask::LayerToName(unnamed), "");
    }
}

TEST_F(LayersTest, GetMaskSetsOneBitPerKnownLayer) {
    LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Allies", "Foes"}).GetValue(), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask({"Slots_B"}).GetValue(), 1 << 11);
    // Bits are combined with OR, so a repeated name changes nothing; adding them up would give 2,
    // which is layer 1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Default"}).GetValue(), 1);
    EXPECT_EQ(LayerMask::GetMask({}).GetValue(), 0);
    const std::vector<std::string> names{"UI", "Slots_A"};
    EXPECT_EQ(LayerMask::GetMask(names).GetValue(), (1 << 5) | (1 << 10));
    EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

TEST_F(LayersTest, GetMaskIgnoresUnknownNamesWithOneWarning) {
    LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Allies", "Alies", "Bullets"}).GetValue(), 1 << 8);
    // One warning in total while both filters below find one: a single line has to name both
    // unknown layers.
    ASSERT_EQ(log.Count(LogLevel::WARNING), 1);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"Alies\""), 1);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"Bullets\""), 1);
}

TEST_F(LayersTest, ContainsTestsTheLayersBit) {
    const LayerMask mask = LayerMask::GetMask({"Allies", "Slots_B"});
    struct Case {
        int layer;
        bool contained;
    };
    // -1 and 32 name no bit of a 32-bit mask, and shifting by them would be undefined, so they
    // must come back as not contained.
    const Case cases[] = {{8, true}, {11, true}, {9, false}, {0, false}, {-1, false}, {32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(mask.Contains(c.layer), c.contained);
    }
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_FALSE(LayerMask::Nothing().Contains(0));
    // Plain ints convert both ways, so masks combine with bit operators.
    const LayerMask combined = mask | (1 << TestLayers::c_Foes);
    EXPECT_TRUE(combined.Contains(TestLayers::c_Foes));
    EXPECT_TRUE(combined.Contains(TestLayers::c_Allies));
}

TEST_F(LayersTest, RegisteringANameThatWouldBeAmbiguousIsRefusedWithAnErrorLine) {
    struct Case {
        const char* what;
        int layer;
        const char* name;
        bool accepted;
    };
    // The rows run in order on one table. Repeating "Allies" on layer 8 is accepted because it
    // changes nothing, while a new name for 8 or a second layer for "Foes" would break the
    // one-to-one match.
    const Case cases[] = {
        {"a free layer", 12, "Bullets", true},           {"the same name again", 8, "Allies", true},
        {"a named layer renamed", 8, "Heroes", false},   {"a built-in renamed", 0, "Ground", false},
        {"a name another layer has", 13, "Foes", false}, {"an empty name", 14, "", false},
        {"below the table", -1, "Low", false},           {"past the table", 32, "High", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per row keeps the error count to that row's own registration.
        LogCapture log;
        EXPECT_EQ(Layers::Register(c.layer, c.name), c.accepted);
        EXPECT_EQ(log.Count(LogLevel::ERROR), c.accepted ? 0 : 1);
    }
    // The accepted name is in the table, and the refused ones left it as it was: 8 is still
    // "Allies" and "Heroes" is unknown.
    EXPECT_EQ(LayerMask::NameToLayer("Bullets"), 12);
    EXPECT_EQ(LayerMask::LayerToName(8), "Allies");
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::NameToLayer("Heroes"), -1);

    Engine::ResetForTests();
    EXPECT_EQ(LayerMask::NameToLayer("Bullets"), -1) << "the game's names go with the reset";
    EXPECT_EQ(LayerMask::NameToLayer("Allies"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2) << "the engine's stay";
}
