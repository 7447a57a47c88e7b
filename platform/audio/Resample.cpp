#include "platform/audio/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pt {

namespace {

// Zero crossings of the sinc on each side, and table steps per crossing: a
// stop band well below what 16-bit sources carry.
constexpr int kZeroCrossings = 16;
constexpr int kTableSteps = 512;
constexpr size_t kTableSize = size_t(kZeroCrossings) * kTableSteps + 2;

// sinc(u) under a Blackman window, for u from 0 to kZeroCrossings.
const std::array<float, kTableSize>& kernelTable() {
    static const auto table = [] {
        std::array<float, kTableSize> t{};
        const double pi = std::numbers::pi;
        for (size_t i = 0; i < kTableSize; ++i) {
            const double u = double(i) / kTableSteps;
            if (u >= kZeroCrossings) continue;
            const double x = pi * u;
            const double sinc = i == 0 ? 1.0 : std::sin(x) / x;
            const double w = 0.5 + u / (2.0 * kZeroCrossings);  // 0.5 at the centre, 1 at the edge
            const double window = 0.42 - 0.5 * std::cos(2 * pi * w) + 0.08 * std::cos(4 * pi * w);
            t[i] = float(sinc * window);
        }
        return t;
    }();
    return table;
}

float kernel(double u) {
    u = std::abs(u) * kTableSteps;
    const size_t i = size_t(u);
    if (i + 1 >= kTableSize) return 0.0f;
    const auto& t = kernelTable();
    const float f = float(u - double(i));
    return t[i] + (t[i + 1] - t[i]) * f;
}

}  // namespace

std::vector<float> resample(const std::vector<float>& in, int channels, int fromRate, int toRate) {
    const size_t width = size_t(channels);
    const size_t inFrames = in.size() / width;
    if (inFrames == 0 || fromRate == toRate) return in;
    const size_t outFrames =
        std::max<size_t>(1, size_t(std::llround(double(inFrames) * toRate / fromRate)));
    // The exact ratio of the lengths, so that the output is one period of the same loop.
    const double step = double(inFrames) / double(outFrames);
    // Below the source rate the cut-off follows the new Nyquist frequency.
    const double cutoff = std::min(1.0, double(toRate) / fromRate);
    const long reach = long(std::ceil(kZeroCrossings / cutoff));
    const long n = long(inFrames);
    std::vector<float> out(outFrames * width);
    for (size_t k = 0; k < outFrames; ++k) {
        const double x = double(k) * step;
        const long base = long(std::floor(x));
        double sum[2] = {0, 0}, weights = 0;
        long i = ((base - reach + 1) % n + n) % n;
        for (long j = base - reach + 1; j <= base + reach; ++j) {
            const double w = kernel((x - double(j)) * cutoff);
            for (size_t c = 0; c < width; ++c) sum[c] += w * in[width * size_t(i) + c];
            weights += w;
            if (++i == n) i = 0;
        }
        // Normalised so that a constant stays exactly that constant.
        for (size_t c = 0; c < width; ++c) out[width * k + c] = float(sum[c] / weights);
    }
    return out;
}

}  // namespace pt
