#pragma once
// Measures of a clip as a listener's meter takes them: loudness and true peak
// by EBU R128 (libebur128), and the level of every 5 ms window.
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Clip.h"

namespace measure {

inline double integratedLoudness(const float* interleaved, size_t frames, double* truePeakDb = nullptr) {
    ebur128_state* st = ebur128_init(2, unsigned(pt::kMixRate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(st, interleaved, frames);
    double lufs = -HUGE_VAL, peak = 0;
    ebur128_loudness_global(st, &lufs);
    for (unsigned ch = 0; ch < 2; ++ch) {
        double p = 0;
        ebur128_true_peak(st, ch, &p);
        peak = std::max(peak, p);
    }
    ebur128_destroy(&st);
    if (truePeakDb) *truePeakDb = 20 * std::log10(std::max(peak, 1e-10));
    return lufs;
}

// The clip's loudness in LUFS; a clip shorter than one 400 ms block by the RMS
// level of its loudest 100 ms on the same scale (the power of both channels,
// less 0.691 dB).
inline double loudness(const pt::Clip& c, double* truePeakDb = nullptr) {
    double lufs = integratedLoudness(c.samples.data(), c.frames(), truePeakDb);
    if (c.frames() >= size_t(0.4 * pt::kMixRate)) return lufs;
    const size_t span = std::min(c.frames(), size_t(0.1 * pt::kMixRate)), step = size_t(0.005 * pt::kMixRate);
    double best = 0;
    for (size_t at = 0; at == 0 || at + span <= c.frames(); at += step) {
        double sum = 0;
        for (size_t i = 2 * at; i < 2 * (at + span); ++i) sum += double(c.samples[i]) * c.samples[i];
        best = std::max(best, sum / double(span));
    }
    return -0.691 + 10 * std::log10(std::max(best, 1e-20));
}

// The level of each whole 5 ms window, in dB.
inline std::vector<double> windowLevels(const pt::Clip& c) {
    const size_t w = size_t(0.005 * pt::kMixRate);
    std::vector<double> out;
    for (size_t at = 0; at + w <= c.frames(); at += w) {
        double sum = 0;
        for (size_t i = 2 * at; i < 2 * (at + w); ++i) sum += double(c.samples[i]) * c.samples[i];
        out.push_back(10 * std::log10(sum / double(w) + 1e-30));
    }
    return out;
}

}  // namespace measure
