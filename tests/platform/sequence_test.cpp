/*
 * Covers what depends on time and chance: sequences that wait, the clock's ticks and shifts, and
 * the seeded random numbers. The sequences are coroutines of a component that note the scene time
 * at every step, and the scene's scheduler resumes them as the scene is advanced. The clock tests
 * replace the time source with a constant, so the results are exact.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/Scene.h"

using namespace pt;

namespace {
struct Steps : ComponentOf<Steps> {
    std::vector<std::pair<std::string, double>> seen;
    Sequence run() {
        seen.push_back({"first", scene()->time()});
        co_await wait(2.0);
        seen.push_back({"after 2", scene()->time()});
        co_await wait(0.1);
        seen.push_back({"after 2.1", scene()->time()});
    }
    // The counter is reached through a pointer and goes up only after the resume, so it must
    // outlive the suspended sequence.
    Sequence frameEnd(int* counter) {
        co_await endOfFrame();
        ++*counter;
    }
};
}  // namespace

TEST(Sequences, FirstStepRunsInsideTheCallAndWaitsAddUp) {
    Scene scene;
    auto* steps = scene.root().addChild("s")->add<Steps>();
    scene.start();
    steps->run();
    ASSERT_EQ(steps->seen.size(), 1u) << "the first step runs before the call returns";
    steps->run();  // a second one side by side
    scene.advance(3);
    ASSERT_EQ(steps->seen.size(), 6u);
    // The two runs take turns, so entries 0 and 1 are "first", 2 and 3 "after 2", and 4 and 5
    // "after 2.1". A wait ends on a frame, hence the tolerance of one frame.
    EXPECT_NEAR(steps->seen[2].second, 2.0, kFrameSeconds);
    // The tolerance is still one frame after two waits: the rounding of the first must not be
    // added to that of the second.
    EXPECT_NEAR(steps->seen[5].second, 2.1, kFrameSeconds);
    EXPECT_EQ(scene.scheduler().pending(), 0u);
}

TEST(Sequences, EndOfFrameResumesAfterTheFrame) {
    Scene scene;
    auto* steps = scene.root().addChild("s")->add<Steps>();
    scene.start();
    int counter = 0;
    steps->frameEnd(&counter);
    // The step alone does not resume the sequence; only endFrame() does, so a caller that drives
    // frames by hand needs both calls.
    scene.step(kFrameSeconds);
    EXPECT_EQ(counter, 0);
    scene.endFrame();
    EXPECT_EQ(counter, 1);
}

TEST(Sequences, EndWithTheirOwner) {
    Scene scene;
    Object* holder = scene.root().addChild("s");
    auto* steps = holder->add<Steps>();
    scene.start();
    steps->run();
    EXPECT_EQ(scene.scheduler().pending(), 1u);
    // The sequence is suspended in its first wait here. Its next step would use the destroyed
    // component, so it has to be dropped and no longer count as pending.
    destroy(holder);
    scene.advance(3);  // must not resume into freed memory (the sanitizer run checks it)
    EXPECT_EQ(scene.scheduler().pending(), 0u);
}

TEST(Clock, TicksOfLocalDates) {
    EXPECT_EQ(ticksFromLocal(1970, 1, 1), kUnixEpochTicks);
    // Ticks count from the first day of year 1, with ten million to the second; a shift of 2.5 s
    // is therefore 25,000,000 ticks.
    EXPECT_EQ(ticksFromLocal(1, 1, 1), 0);
    EXPECT_EQ(ticksFromLocal(2026, 12, 22, 13, 30, 5), 639'335'430'050'000'000);
    Clock clock;
    clock.setSource([] { return int64_t(1000); });
    clock.shift(2.5);
    EXPECT_EQ(clock.nowTicks(), 1000 + 25'000'000);
}

TEST(Clock, ShiftsStopAtTheLimitWhateverTheyAddUpTo) {
    const int64_t limit = int64_t(Clock::kMaxShiftSeconds) * kTicksPerSecond;
    struct Case {
        std::vector<double> shifts;
        int64_t offset;
    };
    // Each shift is limited as it is added, not the sum at the end: after 9e9 twice the offset
    // stands at the limit, and -1e10 counts back from there. Infinity and NaN are ignored, so the
    // 1 after them gives exactly one second.
    const Case cases[] = {
        {{1e300}, limit},
        {{-1e300}, -limit},
        {std::vector<double>(40, 9e9), limit},
        {{9e9, 9e9, -1e10}, limit - int64_t(1e10) * kTicksPerSecond},
        {{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1},
         kTicksPerSecond},
    };
    for (const Case& c : cases) {
        Clock clock;
        // With a source of zero, nowTicks() is the offset itself.
        clock.setSource([] { return int64_t(0); });
        for (double s : c.shifts) clock.shift(s);
        EXPECT_EQ(clock.nowTicks(), c.offset) << c.shifts.front() << " x " << c.shifts.size();
    }
}

// The numbers a seed gives are the game's own, the same under every standard
// library: GCC's uniform_int_distribution gives 1 1 3 0 2 7 for seed 1, Clang's
// 0 6 2 6 0 1, so a seeded run played differently from one build to the next.
TEST(RandomSource, ASeedGivesTheSameNumbersInEveryBuild) {
    struct Case {
        uint64_t seed;
        std::vector<int> draws;  // six of 0 to 7, three of 3 to 8, one of the whole int range
        float real;              // then one of 0.7 to 1.3
    };
    const Case cases[] = {
        {1, {0, 6, 2, 6, 0, 1, 5, 6, 5, -1908113392}, 1.05501103f},
        {11, {3, 5, 5, 1, 0, 0, 7, 8, 6, 793168015}, 1.24077892f},
        {20261224, {1, 2, 5, 0, 6, 7, 6, 3, 6, 1507103125}, 1.12769783f},
    };
    for (const Case& c : cases) {
        Random random(c.seed);
        std::vector<int> drawn;
        for (int i = 0; i < 6; ++i) drawn.push_back(random.range(0, 7));
        for (int i = 0; i < 3; ++i) drawn.push_back(random.range(3, 8));
        // This range holds 2^32 values, a count that does not fit in 32 bits, so the width has to
        // be worked out in a wider type.
        drawn.push_back(
            random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        EXPECT_EQ(drawn, c.draws) << "seed " << c.seed;
        // Drawn from the same generator after the ten integers, so the expected value holds only
        // if each of them used up the same amount of the random stream.
        EXPECT_EQ(random.range(0.7f, 1.3f), c.real) << "seed " << c.seed;
    }
    Random random(5);
    EXPECT_EQ(random.range(4, 4), 4);
    for (int i = 0; i < 50; ++i) {
        const int k = random.range(9, 6);  // the ends either way round
        ASSERT_GE(k, 6);
        ASSERT_LE(k, 9);
    }
}

TEST(RandomSource, InclusiveRangesReachBothEnds) {
    Random random(7);
    bool lo = false, hi = false;
    // The seed is fixed, so the test gives the same result on every run; 2000 draws from five
    // values leave ample room to meet both ends.
    for (int i = 0; i < 2000; ++i) {
        int k = random.range(1, 5);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 5);
        lo |= k == 1;
        hi |= k == 5;
        float f = random.range(0.7f, 1.3f);
        ASSERT_GE(f, 0.7f);
        ASSERT_LE(f, 1.3f);
    }
    EXPECT_TRUE(lo && hi);
}
