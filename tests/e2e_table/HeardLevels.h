#pragma once
// The table's sound as heard, taken from the same mix that --audio-out records
// (a session's sound tap): the level of each window of time in dB against full
// scale, -1000 for exact silence.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Clip.h"

// What a run recorded (--audio-out, an exported WAV) as the file holds it: float
// stereo, not stepped to 16 bits as a clip of it would be.
struct Heard {
    std::vector<float> samples;
    size_t frames() const { return samples.size() / 2; }
};
inline std::optional<Heard> loadHeard(const std::string& path) {
    auto samples = pt::loadWavFloat(path);
    if (!samples) return std::nullopt;
    return Heard{std::move(*samples)};
}

struct HeardLevels {
    explicit HeardLevels(double windowSeconds = 1)
        : window(size_t(windowSeconds * 48000)), seconds(windowSeconds) {}
    size_t window;
    double seconds;
    std::vector<double> dB;
    double energy = 0;
    size_t frames = 0;
    void add(const float* s, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            energy += double(s[2 * i]) * s[2 * i] + double(s[2 * i + 1]) * s[2 * i + 1];
            if (++frames == window) {
                dB.push_back(energy > 0 ? 10 * std::log10(energy / double(2 * window)) : -1000);
                energy = 0;
                frames = 0;
            }
        }
    }
    // The window that holds this moment, counted from the tap's start.
    double at(double second) const { return dB.at(size_t(second / seconds)); }
};
