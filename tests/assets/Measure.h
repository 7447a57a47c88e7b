#pragma once
// Measures of a clip as a listener's meter takes them: loudness and true peak
// by EBU R128 (libebur128), the level of every 5 ms window, how steeply it
// falls, how it starts, where it sits between the speakers and whether a
// loop's join stands out from what plays around it.
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Clip.h"

namespace measure {

inline double integratedLoudness(const float* interleaved, size_t frames,
                                 double* truePeakDb = nullptr) {
    ebur128_state* st =
        ebur128_init(2, unsigned(pt::kMixRate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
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
    const std::vector<float> samples = c.stereo();
    double lufs = integratedLoudness(samples.data(), c.frames(), truePeakDb);
    if (c.frames() >= size_t(0.4 * pt::kMixRate)) return lufs;
    const size_t span = std::min(c.frames(), size_t(0.1 * pt::kMixRate)),
                 step = size_t(0.005 * pt::kMixRate);
    double best = 0;
    for (size_t at = 0; at == 0 || at + span <= c.frames(); at += step) {
        double sum = 0;
        for (size_t i = 2 * at; i < 2 * (at + span); ++i) sum += double(samples[i]) * samples[i];
        best = std::max(best, sum / double(span));
    }
    return -0.691 + 10 * std::log10(std::max(best, 1e-20));
}

// The level of each whole 5 ms window, in dB.
inline std::vector<double> windowLevels(const pt::Clip& c) {
    const std::vector<float> samples = c.stereo();
    const size_t w = size_t(0.005 * pt::kMixRate);
    std::vector<double> out;
    for (size_t at = 0; at + w <= c.frames(); at += w) {
        double sum = 0;
        for (size_t i = 2 * at; i < 2 * (at + w); ++i) sum += double(samples[i]) * samples[i];
        out.push_back(10 * std::log10(sum / double(w) + 1e-30));
    }
    return out;
}

// The power of both channels at every frame; a loop's frames run on past its
// end into its start again.
inline double framePower(const std::vector<float>& samples, size_t frame) {
    const size_t i = 2 * (frame % (samples.size() / 2));
    return double(samples[i]) * samples[i] + double(samples[i + 1]) * samples[i + 1];
}

// The steepest fall from one 5 ms window to the next, the windows starting at
// every millisecond (a fall that straddles two windows of a fixed grid is read
// whole), counted only from windows within `within` dB of the loudest. A loop's
// windows run across its seam.
struct Fall {
    double dB = 0;
    double atSeconds = 0;
};
inline Fall steepestFall(const pt::Clip& c, bool loops, double within = 40) {
    const std::vector<float> samples = c.stereo();
    const size_t w = size_t(0.005 * pt::kMixRate), hop = size_t(0.001 * pt::kMixRate),
                 n = c.frames();
    if (n < 2 * w) return {};
    // Prefix sums of power: every window in one pass.
    const size_t span = loops ? n + 2 * w : n;
    std::vector<double> sum(span + 1, 0.0);
    for (size_t i = 0; i < span; ++i) sum[i + 1] = sum[i] + framePower(samples, i);
    auto level = [&](size_t at) {
        return 10 * std::log10((sum[at + w] - sum[at]) / double(w) + 1e-30);
    };
    const size_t starts = loops ? n : n - 2 * w + 1;
    double loudest = -HUGE_VAL;
    for (size_t at = 0; at < starts; at += hop) loudest = std::max(loudest, level(at));
    Fall worst;
    for (size_t at = 0; at < starts; at += hop) {
        const double from = level(at);
        if (from < loudest - within) continue;
        const double fall = from - level(at + w);
        if (fall > worst.dB) worst = {fall, double(at + w) / pt::kMixRate};
    }
    return worst;
}

// Seconds from the start of the clip until a sample comes within `within` dB
// of its peak: what a tap waits for.
inline double onsetSeconds(const pt::Clip& c, double within = 40) {
    const std::vector<float> samples = c.stereo();
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    const float threshold = peak * float(std::pow(10.0, -within / 20));
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) >= threshold && peak > 0) return double(i / 2) / pt::kMixRate;
    return c.seconds();
}

// Right against left, in dB, over frames [from, to): positive leans right.
inline double balanceDb(const pt::Clip& c, size_t from, size_t to) {
    const std::vector<float> samples = c.stereo();
    double left = 1e-30, right = 1e-30;
    for (size_t i = from; i < to && i < c.frames(); ++i) {
        left += double(samples[2 * i]) * samples[2 * i];
        right += double(samples[2 * i + 1]) * samples[2 * i + 1];
    }
    return 10 * std::log10(right / left);
}

// The level of the quietest 50 ms of the clip, in dBFS (both channels' power).
inline double quietestDb(const pt::Clip& c) {
    const std::vector<float> samples = c.stereo();
    const size_t w = size_t(0.05 * pt::kMixRate), hop = size_t(0.005 * pt::kMixRate);
    double quietest = HUGE_VAL;
    for (size_t at = 0; at + w <= c.frames(); at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + w; ++i) sum += framePower(samples, i);
        quietest = std::min(quietest, 10 * std::log10(sum / double(w) + 1e-30));
    }
    return quietest;
}

// How far a loop's join stands out of what plays around it, in dB: its bend
// (the second difference, where a step or a kink shows, heard as a click)
// against the sharpest bend within 200 ms on either side. A transient further
// away does not hide a click at the join.
inline double seamExcessDb(const pt::Clip& c) {
    const std::vector<float> samples = c.stereo();
    const long n = long(c.frames()), reach = std::min(long(0.2 * pt::kMixRate), n / 2 - 2);
    if (reach < 2) return 0;
    double worst = -HUGE_VAL;
    for (size_t ch = 0; ch < 2; ++ch) {
        auto at = [&](long i) { return double(samples[2 * size_t(((i % n) + n) % n) + ch]); };
        auto bend = [&](long i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
        double around = 1e-12;
        for (long i = -reach; i <= reach; ++i)
            if (i != 0 && i != -1) around = std::max(around, bend(i));
        worst = std::max(worst, 20 * std::log10(std::max(bend(0), bend(-1)) / around + 1e-12));
    }
    return worst;
}

// How far the sound above `aboveHz` lies under the band below `belowHz`, in dB
// (both channels' power, through eighth-order Butterworth filters).
inline double brightnessGapDb(const pt::Clip& c, double belowHz, double aboveHz) {
    const std::vector<float> samples = c.stereo();
    auto bandPower = [&](double hz, bool high) {
        const double w = 2 * M_PI * hz / pt::kMixRate, cw = std::cos(w);
        double total = 0;
        for (size_t ch = 0; ch < 2; ++ch) {
            std::vector<double> x(c.frames());
            for (size_t i = 0; i < x.size(); ++i) x[i] = samples[2 * i + ch];
            for (double q : {0.5098, 0.6013, 0.9000, 2.5629}) {
                const double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
                const double b0 = (high ? (1 + cw) : (1 - cw)) / 2 / a0,
                             b1 = (high ? -(1 + cw) : (1 - cw)) / a0;
                const double a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
                double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
                for (double& v : x) {
                    const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
                    x2 = x1, x1 = v, y2 = y1, y1 = y;
                    v = y;
                }
            }
            for (double v : x) total += v * v;
        }
        return total + 1e-30;
    };
    return 10 * std::log10(bandPower(belowHz, false) / bandPower(aboveHz, true));
}

}  // namespace measure
