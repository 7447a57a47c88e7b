/*
 * Converts between calendar dates and tick counts by integer arithmetic and reads the clock,
 * shifted as asked. Both date helpers count years from March, in eras of 400 years or 146097 days,
 * so that the leap day falls at a year's end. Clock adds a bounded offset to its source, be it the
 * system or an injected one.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace pt {

namespace {
// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before: 1970-01-01 is counted in year 1969, as day
    // 306 from 1 March.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t fromUnix = era * 146097 + int64_t(doe) - 719468;
    return fromUnix + 719162;  // 0001-01-01 lies 719162 days before 1970-01-01
}

// The date of a day count since 1970-01-01, proleptic Gregorian.
void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Leap days are taken out first, so that what is left divides by 365.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(int64_t(yoe) + era * 400 + (m <= 2));
}
}  // namespace

LocalTime localFromTicks(int64_t ticks) {
    const int64_t seconds = ticks / kTicksPerSecond;
    const int64_t days = seconds / 86400, rest = seconds % 86400;
    LocalTime t{};
    civilFromDays(days - 719162, t.year, t.month, t.day);
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

int64_t ticksFromLocal(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
    int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * kTicksPerSecond;
}

int64_t Clock::systemLocalTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    // The offset from UTC is in seconds and includes daylight saving; two hours east add
    // 72,000,000,000 ticks.
    return kUnixEpochTicks + sinceEpoch / 100 + int64_t(local.tm_gmtoff) * kTicksPerSecond;
}

void Clock::shift(double seconds) {
    if (!std::isfinite(seconds)) return;
    const auto limit = int64_t(kMaxShiftSeconds) * kTicksPerSecond;
    // Clamped before the cast, since a double beyond the range of int64_t has no defined
    // conversion; the sum below then stays within 2e17.
    const auto ticks =
        int64_t(std::clamp(seconds, -kMaxShiftSeconds, kMaxShiftSeconds) * kTicksPerSecond);
    offset_ = std::clamp(offset_ + ticks, -limit, limit);
}

int64_t Clock::nowTicks() const {
    return (source_ ? source_() : systemLocalTicks()) + offset_;
}

}  // namespace pt
