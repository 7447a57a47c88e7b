/*
 * Feeds made-up intervals to a FixedStep and counts the whole frames it hands back. advance
 * returns the steps now due and keeps the remainder for later calls, so each case starts with a
 * clock of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/FixedStep.h"
#include "platform/Scene.h"

using namespace pt;

TEST(FixedStep, RealTimeBecomesWholeStepsWithTheRestCarried) {
    struct Case {
        const char* what;
        std::vector<double> intervals;
        int steps;  // after all of them
    };
    const double f = kFrameSeconds;
    for (const Case& c : {
             Case{"one frame's time, one step", {f}, 1},
             Case{"a fast loop steps when a frame's time has gathered", {f / 3, f / 3, f / 3}, 1},
             Case{"a stall comes back as several steps", {5 * f}, 5},
             Case{"a long stall is caught up to a quarter of a second only", {3.0}, 15},
             Case{"nothing owed after a long stall", {3.0, f / 2}, 15},
             Case{"time going backwards is no time", {-1.0, f}, 1},
         }) {
        FixedStep clock;
        int steps = 0;
        for (double dt : c.intervals) steps += clock.advance(dt);
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST(FixedStep, AGameWokenAFewTimesPerSecondKeepsItsTimeWhole) {
    // Five wake-ups per second with some jitter, as a hidden window is woken.
    FixedStep clock;
    long steps = 0;
    double elapsed = 0;
    for (int i = 0; i < 50; ++i) {
        // The offset cycles through -0.01, 0 and 0.01, so wake-ups last 0.19, 0.20 or 0.21 s. All
        // stay below the quarter-second limit, so no time is dropped and the total may differ from
        // the steps by one frame at most.
        double dt = 0.2 + (i % 3 - 1) * 0.01;
        elapsed += dt;
        steps += clock.advance(dt);
    }
    EXPECT_NEAR(double(steps), elapsed / kFrameSeconds, 1.0);
    EXPECT_GT(clock.untilNext(), 0.0);
    EXPECT_LE(clock.untilNext(), kFrameSeconds);
}
