#include "platform/Random.h"

#include <utility>

namespace pt {

uint64_t Random::below(uint64_t n) {
    // Draws under 2^64 mod n are thrown back, so every remainder is as likely.
    const uint64_t unfair = (0 - n) % n;
    uint64_t x = engine_();
    while (x < unfair) x = engine_();
    return x % n;
}

int Random::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    return int(int64_t(lo) + int64_t(below(span)));
}

float Random::range(float lo, float hi) {
    // An integer grid from 0 to 2^24 inclusive, so both ends can come up.
    constexpr uint32_t steps = 1u << 24;
    const uint64_t k = below(uint64_t(steps) + 1);
    return lo + (hi - lo) * (float(k) / float(steps));
}

}  // namespace pt
