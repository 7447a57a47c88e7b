#pragma once
// The speakers' last stage: a full table can sum past full scale, and the device
// would cut such peaks flat (a crackle). Above the knee they are bent smoothly
// towards 1; below it nothing changes. The offline render stays linear.
#include <cmath>
#include <cstddef>

namespace pt {

inline void softLimit(float* samples, size_t count) {
    constexpr float knee = 0.9f, room = 1.0f - knee;
    for (size_t i = 0; i < count; ++i) {
        const float x = samples[i], a = std::fabs(x);
        if (a > knee) samples[i] = std::copysign(knee + room * std::tanh((a - knee) / room), x);
    }
}

}  // namespace pt
