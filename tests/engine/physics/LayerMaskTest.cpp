#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"

TEST(LayerMaskTest, NamesAndLayersMatchBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2},   {"UI", 5},
        {"Player", 8},  {"Enemy", 9},         {"GridSlot_Player", 10}, {"GridSlot_Enemy", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    for (const char* unknown : {"", "player", "Water", "Ignore_Raycast", "Enemy "}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(LayerMask::NameToLayer(unknown), -1);
    }
    for (int unnamed : {-1, 3, 4, 12, 31, 32, 1000}) {
        SCOPED_TRACE(unnamed);
        EXPECT_EQ(LayerMask::LayerToName(unnamed), "");
    }
}

TEST(LayerMaskTest, GetMaskSetsOneBitPerKnownLayer) {
    LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Player", "Enemy"}).GetValue(), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask({"GridSlot_Enemy"}).GetValue(), 1 << 11);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Default"}).GetValue(), 1);
    EXPECT_EQ(LayerMask::GetMask({}).GetValue(), 0);
    const std::vector<std::string> names{"UI", "GridSlot_Player"};
    EXPECT_EQ(LayerMask::GetMask(names).GetValue(), (1 << 5) | (1 << 10));
    EXPECT_EQ(log.Count(LogLevel::WARNING), 0);
}

TEST(LayerMaskTest, GetMaskIgnoresUnknownNamesWithOneWarning) {
    LogCapture log;
    EXPECT_EQ(LayerMask::GetMask({"Player", "Plaeyr", "Bullets"}).GetValue(), 1 << 8);
    ASSERT_EQ(log.Count(LogLevel::WARNING), 1);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"Plaeyr\""), 1);
    EXPECT_EQ(log.Count(LogLevel::WARNING, "\"Bullets\""), 1);
}

TEST(LayerMaskTest, ContainsTestsTheLayersBit) {
    const LayerMask mask = LayerMask::GetMask({"Player", "GridSlot_Enemy"});
    struct Case {
        int layer;
        bool contained;
    };
    const Case cases[] = {{8, true}, {11, true}, {9, false}, {0, false}, {-1, false}, {32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(mask.Contains(c.layer), c.contained);
    }
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_FALSE(LayerMask::Nothing().Contains(0));
    // Plain ints convert both ways, so masks combine with bit operators.
    const LayerMask combined = mask | (1 << Layers::c_Enemy);
    EXPECT_TRUE(combined.Contains(Layers::c_Enemy));
    EXPECT_TRUE(combined.Contains(Layers::c_Player));
}
