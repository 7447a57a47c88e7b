#pragma once
// A sound in the mixer's own format: 48 kHz, stereo, float, interleaved.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pt {

constexpr int kMixRate = 48000;

struct Clip {
    std::string name;
    std::vector<float> samples;  // L R L R ...
    size_t frames() const { return samples.size() / 2; }
    double seconds() const { return double(frames()) / kMixRate; }
};

// Reads a WAV file (8/16/24/32-bit PCM or 32/64-bit float, plain or extensible
// header, mono or stereo, any rate) and converts it once to the mixer's format.
// nullptr (and a reason) on failure.
std::shared_ptr<Clip> loadWav(const std::string& path, std::string* error = nullptr);
// The same for a file already in memory.
std::shared_ptr<Clip> decodeWav(const uint8_t* bytes, size_t size, std::string* error = nullptr);

}  // namespace pt
