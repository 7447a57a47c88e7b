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

TEST(ChargerTime, ABookingOnItsWayReadsBackAsWritten) {
    for (const Booking& b :
         {Booking{638500000000000000u, 995, 999}, Booking{0, 0, 2147483647}, Booking{7, -3, 7}})
        EXPECT_EQ(parseBooking(bookingText(b)), b) << bookingText(b);
    for (const char* damaged :
         {"", "1 4", "1 4 ", " 1 4 6", "1  4 6", "1 4 6 ", "1 4 6x", "-1 4 6", "a b c"})
        EXPECT_EQ(parseBooking(damaged), std::nullopt) << '"' << damaged << '"';
}

TEST(ChargerTime, ElapsedIsWholeMillisecondsAndNothingFromAheadOfNow) {
    EXPECT_EQ(elapsedMs(1'000'000 + 19'999, 1'000'000), 1u);
    EXPECT_EQ(elapsedMs(5, 5), 0u);
    EXPECT_EQ(elapsedMs(5, 6), std::nullopt);
    EXPECT_EQ(elapsedMs(UINT64_MAX, 0), UINT64_MAX / 10'000);
}

// A short period counts as one coin, and only full periods after it: a clock that
// jumped five hours past a one-minute period booked 300 periods of a minute (ten
// coins) where a closed game would have had two or three.
TEST(ChargerTime, APeriodCountsOnceHoweverShortAndTheRestInFullPeriods) {
    struct Case {
        uint64_t elapsed, period, due;
    };
    const uint64_t full = uint64_t(kPeriodMs), shortest = uint64_t(kMinPeriodMs);
    const Case cases[] = {
        {full, full, 0},  // not yet past it
        {full + 1, full, 1},
        {5 * kHour, full, 2},
        {30 * kHour + 20 * kMinute, full, 15},  // the caller books ten of them
        {shortest, shortest, 0},
        {shortest + 1, shortest, 1},
        {2 * kHour + shortest - 1, shortest, 1},  // the short one, then not yet a full one
        {2 * kHour + shortest, shortest, 2},
        {5 * kHour, shortest, 3},
        {20 * kHour, 30 * kMinute, 10},
        {uint64_t(3e15), full, 1 + (uint64_t(3e15) - full) / full},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periodsDue(c.elapsed, c.period), c.due)
            << c.elapsed << " ms into " << c.period << " ms";
}

TEST(ChargerTime, TheNextPeriodIsThePartBeyondTheWholePeriodsWithinAMinuteAndTwoHours) {
    struct Case {
        uint64_t elapsed, period;
        bool first;
        float next;
    };
    const uint64_t full = uint64_t(kPeriodMs);
    const Case cases[] = {
        {5 * kHour, full, true, float(kHour)},
        {9 * kHour / 2, full, true, float(kHour / 2)},
        {30 * kHour + 20 * kMinute, full, true, float(20 * kMinute)},
        {4 * kHour, full, true, kMinPeriodMs},      // exactly two periods: not zero
        {4 * kHour + 3, full, true, kMinPeriodMs},  // a few milliseconds: not the next frame
        {5 * kHour, kHour, true, kMinPeriodMs},     // a shorter wait, then two full periods
        {5 * kHour, full, false, kPeriodMs},        // while the game runs: a full period
        {uint64_t(3e15), full, true, float(uint64_t(3e15) % full)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextPeriodMs(c.elapsed, c.period, c.first), c.next)
            << c.elapsed << " ms into " << c.period;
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
