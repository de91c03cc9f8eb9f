// The figures --frame-stats prints: each is a frame that happened, and a frame over budget is
// one that shows late.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"

TEST(FrameStatsTest, SummariesAreNearestRanksOfTheFramesAndCountTheOnesOverBudget) {
    const double b = FrameStats::c_Budget;
    struct Case {
        const char* name;
        std::vector<double> samples;
        FrameStats::Summary expected;
    };
    const Case cases[] = {
        {"one frame is every figure", {0.004}, {1, 0.004, 0.004, 0.004, 0}},
        {"unsorted input", {0.003, 0.001, 0.002}, {3, 0.002, 0.003, 0.003, 0}},
        // Of two frames the median is the first, not a mean that no frame took.
        {"even count", {0.002, 0.001}, {2, 0.001, 0.002, 0.002, 0}},
        // Twenty frames: the 95th percentile is the 19th, so one slow frame in twenty stays out.
        {"one slow frame in twenty",
         {0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001,
          0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.002, 0.050},
         {20, 0.001, 0.002, 0.050, 1}},
        // A frame of exactly the budget is on time.
        {"at and over the budget", {b, b + 1e-9, 0.001}, {3, b, b + 1e-9, b + 1e-9, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameStats stats;
        for (double s : c.samples)
            stats.Add(s);
        const FrameStats::Summary s = stats.Summarise();
        EXPECT_EQ(s.frames, c.expected.frames);
        EXPECT_DOUBLE_EQ(s.median, c.expected.median);
        EXPECT_DOUBLE_EQ(s.p95, c.expected.p95);
        EXPECT_DOUBLE_EQ(s.max, c.expected.max);
        EXPECT_EQ(s.missed, c.expected.missed);
    }
}

TEST(FrameStatsTest, FramesBeforeTheFirstOneCountedAreLeftOut) {
    // A slow start (a scene loading, then the taps to the screen) is not the screen measured.
    FrameStats stats(3);
    for (double s : {0.100, 0.050, 0.002, 0.004})
        stats.Add(s);
    const FrameStats::Summary s = stats.Summarise();
    EXPECT_EQ(s.frames, 2);
    EXPECT_DOUBLE_EQ(s.max, 0.004);
    EXPECT_EQ(s.missed, 0);
}

TEST(FrameStatsTest, TheReportSaysWhenThereWereNoFramesAndOtherwiseGivesMilliseconds) {
    EXPECT_EQ(FrameStats().Report(), "frame stats: no frames");
    FrameStats stats;
    stats.Add(0.005);
    stats.Add(0.020);
    EXPECT_EQ(stats.Report(), "frame stats: 2 frames, work time median 5.00 ms, 95th percentile 20.00 ms, "
                              "max 20.00 ms; 1 missed 16.7 ms");
}

TEST(FrameStatsTest, TheFrameLoopReportsEachFrameItRunsAndTheResetForgetsTheListener) {
    Engine::ResetForTests();
    std::vector<double> heard;
    Application::SetWorkTimeListener([&heard](double _S) { heard.push_back(_S); });
    Application::Run(nullptr, 3);
    ASSERT_EQ(heard.size(), 3u);
    for (double s : heard)
        EXPECT_GE(s, 0.0);
    Engine::ResetForTests();
    Application::Run(nullptr, 2);
    EXPECT_EQ(heard.size(), 3u);
}
