#include "platform/Random.h"

#include <utility>

namespace pt {

int Random::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

float Random::range(float lo, float hi) {
    // An integer grid from 0 to 2^24 inclusive, so both ends can come up.
    constexpr uint32_t steps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, steps)(engine_);
    return lo + (hi - lo) * (float(k) / float(steps));
}

}  // namespace pt
