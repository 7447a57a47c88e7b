#pragma once
// Legibility measured on the rendered frame: each label drawn and then not,
// the pixels it changes taken as its text and the pixels around them as its
// background, and the WCAG 2.1 contrast ratio between the two.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/Session.h"
#include "platform/Input.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Png.h"
#include "platform/Ui.h"

namespace contrast {

// The canvas is a phone's width: 1080 layout units for about 360 CSS pixels, so 3 units
// to the pixel. WCAG's large text is 18 pt (24 px) or 14 pt (18.67 px) bold.
constexpr float kUnitsPerCssPixel = 3;
constexpr float kLargeSize = 24 * kUnitsPerCssPixel, kLargeBoldSize = 18.67f * kUnitsPerCssPixel;
constexpr double kNormalRatio = 4.5, kLargeRatio = 3;
// A pixel is the label's when a channel moved more than this with the label drawn.
constexpr int kChangeThreshold = 12;
// The text's colour: the pixels it changed most (the glyphs' cores, not their soft edges).
constexpr double kCoreShare = 0.8;
// The background: this many pixels around the text, at the canvas's own scale.
constexpr int kRing = 4;
// Nine tenths of the background must meet the ratio: a picture's edge near the text may not.
constexpr double kBackgroundQuantile = 0.1;

inline double linear(uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double luminance(const uint8_t* rgb) {
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

inline double ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Measure {
    std::string path, text;
    bool large = false;
    double ratio = 0;  // 0: nothing of the label shows
    double textLuminance = 0, backgroundLuminance = 0;
    double required() const { return large ? kLargeRatio : kNormalRatio; }
};

// The frame with the label and without it: rows of RGB at the same size.
inline Measure measure(const pt::Object& o, const pt::Label& label, const pt::Picture& with,
                       const pt::Picture& without) {
    Measure m{o.path(), label.text};
    const float size = label.fontSize * std::fabs(pt::placementOf(o).scale.y);
    m.large = size >= (label.bold ? kLargeBoldSize : kLargeSize);
    const int w = with.width, h = with.height;
    std::vector<uint8_t> mask(size_t(w) * size_t(h), 0);
    std::vector<double> change;
    int left = w, right = -1, top = h, bottom = -1;
    const size_t stride = size_t(w) * 3;
    for (int y = 0; y < h; ++y) {
        if (std::memcmp(&with.pixels[size_t(y) * stride], &without.pixels[size_t(y) * stride],
                        stride) == 0)
            continue;
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            bool moved = false;
            for (int c = 0; c < 3; ++c)
                moved |= std::abs(int(with.pixels[i + c]) - int(without.pixels[i + c])) >
                         kChangeThreshold;
            if (!moved) continue;
            mask[size_t(y) * size_t(w) + size_t(x)] = 1;
            change.push_back(std::fabs(luminance(&with.pixels[i]) - luminance(&without.pixels[i])));
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
            bottom = std::max(bottom, y);
        }
    }
    if (change.empty()) return m;

    // The glyphs' cores: the text's colour as drawn over what is behind it.
    const double most = *std::max_element(change.begin(), change.end());
    std::vector<double> core;
    size_t k = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            if (!mask[size_t(y) * size_t(w) + size_t(x)]) continue;
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            if (change[k++] >= kCoreShare * most) core.push_back(luminance(&with.pixels[i]));
        }
    std::nth_element(core.begin(), core.begin() + long(core.size() / 2), core.end());
    m.textLuminance = core[core.size() / 2];

    // The ring round the text, as the frame shows it.
    std::vector<std::pair<double, double>> around;  // ratio, luminance
    for (int y = std::max(0, top - kRing); y <= std::min(h - 1, bottom + kRing); ++y)
        for (int x = std::max(0, left - kRing); x <= std::min(w - 1, right + kRing); ++x) {
            if (mask[size_t(y) * size_t(w) + size_t(x)]) continue;
            bool near = false;
            for (int dy = -kRing; dy <= kRing && !near; ++dy)
                for (int dx = -kRing; dx <= kRing && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < w && ny < h &&
                           mask[size_t(ny) * size_t(w) + size_t(nx)];
                }
            if (!near) continue;
            const double l = luminance(&with.pixels[(size_t(y) * size_t(w) + size_t(x)) * 3]);
            around.push_back({ratio(m.textLuminance, l), l});
        }
    if (around.empty()) return m;
    const auto at = around.begin() + long(double(around.size() - 1) * kBackgroundQuantile);
    std::nth_element(around.begin(), at, around.end());
    m.ratio = at->first;
    m.backgroundLuminance = at->second;
    return m;
}

// A layer over most of the canvas that takes taps: a dim or a page in front.
inline bool isLayer(const pt::DrawItem& item) {
    return pt::takesTaps(*item.object) &&
           item.rect.width() * item.rect.height() >= 0.9f * pt::kLayoutWidth * pt::kLayoutHeight;
}

// Every label the frame shows on its top page, each one hidden in turn. A label
// under a dim or a page in front is out of play, not text to read.
inline std::vector<Measure> measureAll(plumtik::Session& session) {
    const std::vector<pt::DrawItem> drawn = pt::drawList(session.scene().root());
    std::vector<pt::Label*> labels;
    bool covered = false;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        auto* label = it->object->get<pt::Label>();
        if (!covered && label && label->enabled && !label->text.empty() && label->color.a > 0)
            labels.push_back(label);
        covered = covered || isLayer(*it);
    }
    const pt::Picture with = session.capture();
    std::vector<Measure> out;
    for (pt::Label* label : labels) {
        const float alpha = label->color.a;
        label->color.a = 0;
        const pt::Picture without = session.capture();
        label->color.a = alpha;
        Measure m = measure(*label->object(), *label, with, without);
        if (m.ratio > 0) out.push_back(m);
    }
    return out;
}

}  // namespace contrast
