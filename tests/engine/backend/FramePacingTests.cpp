#include "tests/engine/backend/BackendFixture.h"

TEST(FramePacing, FramesKeepTheirScheduleAndStartAnewWhenFarOff) {
    constexpr double p = 0.01;
    struct Case {
        const char* what;
        double lastDue, frameStart, now, expected;
    };
    const Case cases[] = {
        {"the first frame is due a period after it started", 0.0, 5.0, 5.004, 5.01},
        {"a frame on time waits the rest of its period", 5.01, 5.01, 5.014, 5.02},
        // The sleep before it overshot by 3 ms: this wait is 3 ms shorter, not a period.
        {"an overshoot is taken from the next wait", 5.01, 5.013, 5.017, 5.02},
        {"a frame late by less than a period is due at once", 5.01, 5.025, 5.027, 5.02},
        {"a frame late by more than a period starts a new schedule", 5.01, 5.04, 5.045, 5.055},
        {"a schedule far ahead of the clock starts anew", 9.0, 5.0, 5.002, 5.012},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SdlBackend::NextFrameDue(c.lastDue, c.frameStart, c.now, p), c.expected, 1e-9) << c.what;
}
