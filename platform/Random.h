#pragma once
// The game's uniform random source; seedable so that scripted runs repeat.
#include <cstdint>
#include <random>

namespace pt {

class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) : engine_(seed) {}
    void seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform integer from lo to hi, both included.
    int range(int lo, int hi);
    // Uniform real from lo to hi, both ends reachable.
    float range(float lo, float hi);

private:
    std::mt19937_64 engine_;
};

}  // namespace pt
