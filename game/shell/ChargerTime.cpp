/*
 * Holds the charger's sums and text conversions as plain functions that keep no state and read no
 * clock. Two tick values become elapsed milliseconds, and from those come the periods due and the
 * length of the next period. The parsers refuse a text as a whole rather than return part of a
 * number.
 */
#include "shell/ChargerTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace charger {

std::optional<uint64_t> parseTicks(std::string_view text) {
    uint64_t ticks = 0;
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Digits alone can still be too large for 64 bits; from_chars then reports an error and the
    // text is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

std::string bookingText(const Booking& booking) {
    return std::to_string(booking.start) + " " + std::to_string(booking.from) + " " +
           std::to_string(booking.to);
}

std::optional<Booking> parseBooking(std::string_view text) {
    const size_t first = text.find(' '),
                 second = first == text.npos ? text.npos : text.find(' ', first + 1);
    if (second == text.npos) return std::nullopt;
    Booking b;
    std::optional<uint64_t> start = parseTicks(text.substr(0, first));
    auto number = [](std::string_view t, int64_t& out) {
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return !t.empty() && ec == std::errc() && end == t.data() + t.size();
    };
    if (!start || !number(text.substr(first + 1, second - first - 1), b.from) ||
        !number(text.substr(second + 1), b.to))
        return std::nullopt;
    b.start = *start;
    return b;
}

std::optional<uint64_t> elapsedMs(uint64_t now, uint64_t since) {
    // The values are unsigned, so without this a clock set back would wrap into an enormous
    // absence.
    if (now < since) return std::nullopt;
    return (now - since) / uint64_t(kTicksPerMs);
}

uint64_t periodsDue(uint64_t elapsed, uint64_t periodMs) {
    if (elapsed <= periodMs) return 0;
    // With a current period of 1,800,000 ms and 9,000,000 ms elapsed, this gives 1 + 7,200,000 /
    // 7,200,000 = 2.
    return 1 + (elapsed - periodMs) / uint64_t(kPeriodMs);
}

float nextPeriodMs(uint64_t elapsed, uint64_t periodMs, bool firstCheck) {
    if (!firstCheck) return kPeriodMs;
    // In whole numbers: at an absence of years a float has no milliseconds left.
    const uint64_t beyond = (elapsed - periodMs) % uint64_t(kPeriodMs);
    // At 9,010,000 ms elapsed with a period of 1,800,000, beyond is 10,000 and is raised to
    // 60,000.
    return float(std::clamp<uint64_t>(beyond, uint64_t(kMinPeriodMs), uint64_t(kPeriodMs)));
}

std::string countdownText(double secondsLeft) {
    double r = std::max(0.0, secondsLeft);
    const long long h = (long long)r / 3600;
    r -= double(h) * 3600;
    const long long m = (long long)r / 60;
    const long long s = std::llround(std::fmod(r, 60.0));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
    return text;
}

}  // namespace charger
