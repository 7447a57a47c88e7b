#pragma once
// A small deterministic random source: the same seed gives the same asset on
// every run and every machine (std distributions differ between libraries).
#include <cstdint>
#include <string_view>

namespace assetgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // Seeded by a name, so each asset has its own fixed stream.
    explicit Rng(std::string_view name, uint64_t salt = 0) : state_(hash(name) ^ salt) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }  // inclusive
    bool chance(double p) { return uniform() < p; }
    double bipolar() { return uniform() * 2.0 - 1.0; }

    static uint64_t hash(std::string_view text) {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
        return h;
    }

private:
    uint64_t state_;
};

}  // namespace assetgen
