/*
 * Turns stored text into ticks, ticks into elapsed milliseconds, and remaining seconds into the
 * displayed countdown. The functions share no state, and text or times they cannot use come back
 * as nullopt.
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
    // Twenty digits pass the check above and may still exceed 64 bits; from_chars then reports it
    // through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

std::optional<uint64_t> elapsedMs(uint64_t now, uint64_t since) {
    // Unsigned subtraction would wrap to a huge absence, so this comes first.
    if (now < since) return std::nullopt;
    return (now - since) / uint64_t(kTicksPerMs);
}

float nextPeriodMs(uint64_t elapsed, uint64_t coins, bool firstCheck) {
    if (!firstCheck) return kPeriodMs;
    // In whole numbers: at an absence of years a float has no milliseconds left.
    const int64_t beyond = int64_t(elapsed) - int64_t(coins) * int64_t(kPeriodMs);
    return float(std::clamp<int64_t>(beyond, int64_t(kMinPeriodMs), int64_t(kPeriodMs)));
}

std::string countdownText(double secondsLeft) {
    double r = std::max(0.0, secondsLeft);
    const long long h = (long long)r / 3600;
    r -= double(h) * 3600;
    const long long m = (long long)r / 60;
    // Rounding does not carry into the minutes: 7199.6 gives 1, 59 and 60, shown as "01:59:60".
    const long long s = std::llround(std::fmod(r, 60.0));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
    return text;
}

}  // namespace charger
