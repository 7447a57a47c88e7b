#pragma once
// A scene with the game's two mixers, channels routed to their groups, clips
// made on the spot, and level measurements of the offline render.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"
#include "platform/audio/AudioChannel.h"
#include "scene/MixerLayout.h"

namespace audiotest {

constexpr size_t kRate = pt::kMixRate;
// 1 kHz: a whole number of periods in every length below that is a multiple of 48.
constexpr double kToneHz = 1000;

inline std::shared_ptr<pt::Clip> clipOf(size_t frames, auto&& sampleAt) {
    std::vector<float> samples(frames * 2);
    for (size_t k = 0; k < frames; ++k) samples[2 * k] = samples[2 * k + 1] = float(sampleAt(k));
    return pt::makeClip(samples);
}

inline std::shared_ptr<pt::Clip> tone(size_t frames, double amplitude = 1.0, double hz = kToneHz) {
    return clipOf(frames, [&](size_t k) {
        return amplitude * std::sin(2 * std::numbers::pi * hz * double(k) / kRate);
    });
}

inline std::shared_ptr<pt::Clip> constant(size_t frames, double value) {
    return clipOf(frames, [&](size_t) { return value; });
}

// Level of frames [from, to) against a full-scale sine, in dB; -inf for silence.
inline double levelDb(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = 2 * from; i < 2 * to; ++i) sum += double(s[i]) * s[i];
    return 10 * std::log10(sum / double(2 * (to - from)) * 2);
}

inline bool silent(const std::vector<float>& s, size_t from, size_t to) {
    for (size_t i = 2 * from; i < 2 * to; ++i)
        if (s[i] != 0.0f) return false;
    return true;
}

// Last frame that is not silence, plus one.
inline size_t soundingFrames(const std::vector<float>& s) {
    size_t n = s.size() / 2;
    while (n > 0 && s[2 * n - 1] == 0.0f && s[2 * n - 2] == 0.0f) --n;
    return n;
}

struct Table {
    Table() {
        buildGameMixers(scene.audio());
        scene.start();
    }

    pt::AudioChannel& channel(std::string_view group) {
        pt::Object* o =
            scene.root().addChild("channel" + std::to_string(scene.root().childCount()));
        auto* c = o->add<pt::AudioChannel>();
        c->setOutput(scene.audio().group(group));
        return *c;
    }

    // "Mixer" or "DMixer".
    pt::AudioMixer& mixer(std::string_view name) { return *scene.audio().mixer(name); }

    std::vector<float> render(size_t frames) {
        std::vector<float> out(frames * 2, 12345.0f);  // render must overwrite it all
        scene.audio().render(out.data(), frames);
        return out;
    }

    pt::Scene scene;
};

}  // namespace audiotest
