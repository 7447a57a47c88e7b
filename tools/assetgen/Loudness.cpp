#include "tools/assetgen/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter meter(int mode) {
    Meter m(ebur128_init(2, kSampleRate, mode), [](ebur128_state* st) { ebur128_destroy(&st); });
    if (!m) throw std::runtime_error("cannot start a loudness meter");
    return m;
}

void feed(ebur128_state* st, const Sound& s, int from, int to) {
    std::vector<float> block;
    for (int at = from; at < to; at += 4800) {
        int end = std::min(to, at + 4800);
        block.clear();
        for (int i = at; i < end; ++i) block.push_back(s.left[i]), block.push_back(s.right[i]);
        ebur128_add_frames_float(st, block.data(), size_t(end - at));
    }
}

// A window's minimum, for every window of `width` samples along `values`.
std::vector<float> slidingMin(const std::vector<float>& values, size_t width) {
    std::vector<float> out(values.size() >= width ? values.size() - width + 1 : 0);
    std::deque<size_t> rising;
    for (size_t i = 0; i < values.size(); ++i) {
        while (!rising.empty() && values[rising.back()] >= values[i]) rising.pop_back();
        rising.push_back(i);
        if (rising.front() + width <= i) rising.pop_front();
        if (i + 1 >= width) out[i + 1 - width] = values[rising.front()];
    }
    return out;
}

// Every sample's gain is at most what its own peak needs: the needed gain is
// held for a while after each peak, and the held curve is averaged over a
// short window that starts before the peak (the look-ahead).
void limit(Sound& s, float ceiling, bool loop) {
    const int n = s.size(), ramp = frames(0.0015), hold = frames(0.01);
    auto need = [&](int i) {
        if (loop)
            i = ((i % n) + n) % n;
        else if (i < 0 || i >= n)
            return 1.0f;
        float a = std::max(std::abs(s.left[i]), std::abs(s.right[i]));
        return a > ceiling ? ceiling / a : 1.0f;
    };
    // held[j] is the least gain needed from j - hold - ramp to j + ramp.
    std::vector<float> needed;
    for (int i = -ramp - hold - ramp; i < n + ramp + ramp; ++i) needed.push_back(need(i));
    std::vector<float> held =
        slidingMin(needed, size_t(hold + 2 * ramp + 1));  // held[0] is j = -ramp
    std::vector<double> sum(held.size() + 1, 0.0);
    for (size_t j = 0; j < held.size(); ++j) sum[j + 1] = sum[j] + held[j];
    for (int i = 0; i < n; ++i) {
        double g = (sum[size_t(i + 2 * ramp + 1)] - sum[size_t(i)]) / (2 * ramp + 1);
        s.left[i] *= float(g), s.right[i] *= float(g);
    }
}

}  // namespace

double loudness(const Sound& s) {
    if (s.size() < frames(0.4)) {
        // The loudest 100 ms, so silence around a click does not count.
        const int span = std::min(s.size(), frames(0.1)), step = frames(0.005);
        double best = 0;
        for (int at = 0; at == 0 || at + span <= s.size(); at += step) {
            double sum = 0;
            for (int i = at; i < at + span; ++i)
                sum += double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i];
            best = std::max(best, sum / std::max(1, span));
        }
        return -0.691 + 10 * std::log10(std::max(best, 1e-20));
    }
    Meter m = meter(EBUR128_MODE_I);
    feed(m.get(), s, 0, s.size());
    double lufs = -HUGE_VAL;
    ebur128_loudness_global(m.get(), &lufs);
    return lufs;
}

double truePeakDb(const Sound& s) {
    Meter m = meter(EBUR128_MODE_TRUE_PEAK);
    feed(m.get(), s, 0, s.size());
    double peak = 0;
    for (unsigned ch = 0; ch < 2; ++ch) {
        double p = 0;
        ebur128_true_peak(m.get(), ch, &p);
        peak = std::max(peak, p);
    }
    return 20 * std::log10(std::max(peak, 1e-10));
}

void normalise(Sound& s, double targetLufs, double ceilingDb, bool loop) {
    if (s.size() == 0 || !std::isfinite(loudness(s))) return;
    double sampleCeilingDb = ceilingDb - 0.3;  // samples a little under, for the peaks between them
    for (int pass = 0; pass < 16; ++pass) {
        s.scale(dbToGain(targetLufs - loudness(s)));
        double peak = truePeakDb(s);
        if (peak <= ceilingDb) return;
        if (pass > 0) sampleCeilingDb -= peak - ceilingDb + 0.05;
        limit(s, float(dbToGain(sampleCeilingDb)), loop);
    }
    // Still over after every pass: the ceiling wins over the loudness.
    s.scale(dbToGain(std::min(0.0, ceilingDb - truePeakDb(s))));
}

}  // namespace assetgen
