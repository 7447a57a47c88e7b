// The charger's arithmetic: the stored time, the next period and the countdown.
#include <gtest/gtest.h>

#include "shell/ChargerTime.h"

using namespace charger;

namespace {
constexpr uint64_t kMinute = 60'000, kHour = 60 * kMinute;
}

TEST(ChargerTime, OnlyAnUnsignedDecimalIsAStoredTime) {
    struct Case {
        const char* text;
        std::optional<uint64_t> ticks;
    };
    const Case cases[] = {
        {"638500000000000000", 638500000000000000u},
        {"0", 0u},
        {"18446744073709551615", 18446744073709551615u},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12ab", std::nullopt},
        {" 12", std::nullopt},
        {"1.5", std::nullopt},
        {"18446744073709551616", std::nullopt},  // past 64 bits
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseTicks(c.text), c.ticks) << '"' << c.text << '"';
}

TEST(ChargerTime, ElapsedIsWholeMillisecondsAndNothingFromAheadOfNow) {
    EXPECT_EQ(elapsedMs(1'000'000 + 19'999, 1'000'000), 1u);
    EXPECT_EQ(elapsedMs(5, 5), 0u);
    EXPECT_EQ(elapsedMs(5, 6), std::nullopt);
    EXPECT_EQ(elapsedMs(UINT64_MAX, 0), UINT64_MAX / 10'000);
}

TEST(ChargerTime, TheNextPeriodIsThePartBeyondTheWholePeriodsWithinAMinuteAndTwoHours) {
    struct Case {
        uint64_t elapsed, coins;
        bool first;
        float next;
    };
    const Case cases[] = {
        {5 * kHour, 2, true, float(kHour)},
        {9 * kHour / 2, 2, true, float(kHour / 2)},
        {30 * kHour + 20 * kMinute, 15, true, float(20 * kMinute)},
        {4 * kHour, 2, true, kMinPeriodMs},      // exactly two periods: not zero
        {4 * kHour + 3, 2, true, kMinPeriodMs},  // a few milliseconds: not the next frame
        {5 * kHour, 5, true, kMinPeriodMs},      // whole periods counted on a shorter wait
        {5 * kHour, 2, false, kPeriodMs},        // while the game runs: a full period
        {uint64_t(3e15), uint64_t(3e15) / uint64_t(kPeriodMs), true,
         float(uint64_t(3e15) % uint64_t(kPeriodMs))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextPeriodMs(c.elapsed, c.coins, c.first), c.next)
            << c.elapsed << " ms, " << c.coins;
}

TEST(ChargerTime, TheCountdownShowsHoursMinutesAndRoundedSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {3909.2, "01:05:09"},  {360000, "100:00:00"}, {7200, "02:00:00"},
        {7196.05, "01:59:56"}, {59.6, "00:00:60"},  // the last half second of a minute rounds up
        {0.2, "00:00:00"},     {-0.01, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(countdownText(c.seconds), c.text) << c.seconds;
}
