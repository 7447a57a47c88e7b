#pragma once
// The local clock as 100-nanosecond ticks since 0001-01-01 00:00 local time.
#include <cstdint>
#include <functional>

namespace pt {

constexpr int64_t kTicksPerSecond = 10'000'000;
// 1970-01-01 00:00 in ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Ticks of a local calendar date and time (proleptic Gregorian).
int64_t ticksFromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

struct LocalTime {
    int year, month, day, hour, minute, second;
};
// The calendar date and time of a tick count (ticks at or after 0001-01-01).
LocalTime localFromTicks(int64_t ticks);

class Clock {
public:
    // The system's local time, moved by any shift.
    int64_t nowTicks() const;
    // Tests inject a source; nullptr goes back to the system clock.
    void setSource(std::function<int64_t()> source) { source_ = std::move(source); }
    // How far the clock may be moved either way in all (about 317 years), so that
    // no tick count can overflow.
    static constexpr double kMaxShiftSeconds = 1e10;
    // Moves the clock forward (or back with a negative number), never past the
    // limit; nothing for a number that is not finite.
    void shift(double seconds);

    static int64_t systemLocalTicks();

private:
    std::function<int64_t()> source_;
    int64_t offset_ = 0;
};

}  // namespace pt
