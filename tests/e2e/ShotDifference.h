#pragma once
// Screenshots by region: the mean difference of two same-sized pictures
// (decoded as RGBA) over a square of layout units, and a region's mean colour.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/Math.h"
#include "platform/Png.h"

namespace e2e {

inline double difference(const pt::Picture& a, const pt::Picture& b, pt::Vec2 centre, float half) {
    const float scale = float(a.width) / 1080;
    const int x0 = int((540 + centre.x - half) * scale), x1 = int((540 + centre.x + half) * scale);
    const int y0 = int((960 - centre.y - half) * scale), y1 = int((960 - centre.y + half) * scale);
    double sum = 0;
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x)
            for (int c = 0; c < 3; ++c, ++n) {
                size_t i = (size_t(y) * a.width + x) * 4 + c;
                sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
            }
    return n ? sum / n : 0;
}

// The mean colour (red, green, blue) of a picture decoded as RGBA over a square of layout units.
inline std::array<double, 3> meanColour(const pt::Picture& a, pt::Vec2 centre, float half) {
    const float scale = float(a.width) / 1080;
    const int x0 = int((540 + centre.x - half) * scale), x1 = int((540 + centre.x + half) * scale);
    const int y0 = int((960 - centre.y - half) * scale), y1 = int((960 - centre.y + half) * scale);
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x, ++n)
            for (int c = 0; c < 3; ++c)
                sum[size_t(c)] += a.pixels[(size_t(y) * a.width + x) * 4 + c];
    for (double& v : sum) v = n ? v / n : 0;
    return sum;
}

}  // namespace e2e
