#pragma once
// The charger's arithmetic on the local clock's 100-nanosecond ticks, apart from
// the component so that every rule can be checked on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace charger {

// One coin every two hours, as the game's texts tell the player.
inline constexpr float kPeriodMs = 7'200'000;
// No period is ever shorter: an absence that ends a hair after a whole period
// would otherwise book its next coin in the very next frames.
inline constexpr float kMinPeriodMs = 60'000;
inline constexpr int64_t kTicksPerMs = 10'000;
// At most this many coins at a time.
inline constexpr int kMostCoins = 10;

// A stored "LastCoin": digits only, no sign, no spaces, within 64 bits.
std::optional<uint64_t> parseTicks(std::string_view text);

// A booking on its way to the save, kept in the preference store in one write:
// the period start it restarts at, the balance it books from and the balance it books.
struct Booking {
    uint64_t start = 0;
    int64_t from = 0, to = 0;
    bool operator==(const Booking&) const = default;
};
std::string bookingText(const Booking& booking);
// "START FROM TO" as bookingText writes it; none for anything else.
std::optional<Booking> parseBooking(std::string_view text);

// Whole milliseconds from `since` to `now`; nullopt when `since` lies ahead.
std::optional<uint64_t> elapsedMs(uint64_t now, uint64_t since);

// The periods due `elapsed` ms into a current period of `periodMs`: none within
// it; past it, the current period once, however short it was, and every full
// two hours beyond it. Callers book at most kMostCoins of them.
uint64_t periodsDue(uint64_t elapsed, uint64_t periodMs);

// The period after a booking `elapsed` ms into a current period of `periodMs`
// (past it): right after creation the part beyond the periods due, else a full
// period; never under a minute and never over two hours.
float nextPeriodMs(uint64_t elapsed, uint64_t periodMs, bool firstCheck);

// "hh:mm:ss" for the seconds left: hours with at least two digits, the seconds
// rounded (so 60 shows for the last half second of a minute).
std::string countdownText(double secondsLeft);

}  // namespace charger
