#include "platform/FixedStep.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace pt {

namespace {
// Summed clock readings drift by rounding; a step this close to due is due.
constexpr double kSlack = 1e-6;
}  // namespace

int FixedStep::advance(double seconds) {
    owed_ = std::min(owed_ + std::max(seconds, 0.0), kMaxCatchUp);
    int steps = int(std::floor((owed_ + kSlack) / kFrameSeconds));
    owed_ = std::max(owed_ - steps * kFrameSeconds, 0.0);
    return steps;
}

double FixedStep::untilNext() const {
    return std::max(kFrameSeconds - owed_, 0.0);
}

}  // namespace pt
