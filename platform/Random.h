#pragma once
// The game's uniform random source; seedable so that scripted runs repeat. The
// ranges are mapped here, not by the standard library's distributions, whose
// numbers differ from one library to another: the same seed plays the same game
// in every build (GCC's library, Clang's, the browser's).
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
    // Uniform from 0 to n - 1 (n above 0), without the bias of a bare modulo.
    uint64_t below(uint64_t n);
    std::mt19937_64 engine_;  // its numbers are the same in every library
};

}  // namespace pt
