#pragma once
// Sample-rate conversion of interleaved float (mono or stereo), done once when a clip loads.
#include <cstddef>
#include <vector>

namespace pt {

// Windowed-sinc conversion from `fromRate` to `toRate`. The clip is treated as
// one period of a loop (reads past either end wrap around), so a seamless loop
// stays seamless; the output has round(frames * toRate / fromRate) frames.
std::vector<float> resample(const std::vector<float>& in, int channels, int fromRate, int toRate);

}  // namespace pt
