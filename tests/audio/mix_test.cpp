// The mixer's sample loops against a plain mix of the same channel, frame by
// frame in double: pitch, pan, level, the glides and the fades, mono and stereo
// clips, loops and one-time clips, in render calls of awkward lengths. Where the
// processor has the wide loops, they give the same mix to the bit as the narrow ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AudioFixture.h"
#include "platform/audio/AudioEngineImpl.h"
#include "platform/audio/WideMix.h"

using namespace audiotest;

namespace {

// Something no shortcut could get right by accident: every sample different.
std::shared_ptr<pt::Clip> noiseClip(int channels, size_t frames, uint32_t seed) {
    std::vector<float> samples(frames * size_t(channels));
    for (float& s : samples) {
        seed = seed * 1664525u + 1013904223u;
        s = float(int32_t(seed)) / 2147483648.0f * 0.8f;
    }
    return pt::makeClip(samples, channels);
}

struct Case {
    const char* what;
    int channels;
    size_t clipFrames;
    bool loop;
    float pitch, panAt, levelDb;
    size_t levelChangeAt = 0;  // the render call starting at this frame sees D1vol at -12 dB
    size_t stopAt = 0;         // ... or the channel stopped
    // Channels at the figurine places 1 to `voices`, each with a clip of its own, a
    // level of its own and the pan moved a little further each.
    size_t voices = 1;

    float pan(size_t voice) const { return panAt * (1 - 0.3f * float(voice)); }
};

constexpr size_t kFrames = 7000;
// Render calls of these lengths in turn: single frames, odd tails, whole blocks.
constexpr size_t kCalls[] = {1, 3, 256, 511, 1024, 2047, 5, 800};

// One side's gain as the mixer glides it: at the start of a render call a new
// target starts a straight line to it, over 5 ms from silence or into a stop,
// 10 ms otherwise.
struct Glide {
    double gain = 0, target = 0, step = 0;
    size_t left = 0;
    void aim(double want, bool edge) {
        if (want == target) return;
        const size_t length = edge ? pt::kEdgeRampFrames : pt::kGainRampFrames;
        target = want;
        step = (want - gain) / double(length);
        left = length;
    }
    double next() {
        const double g = gain;
        if (left && --left == 0)
            gain = target;
        else if (left)
            gain += step;
        return g;
    }
};

// What one channel adds to `out`: each frame interpolated between its clip frame
// and the next at the position pitch has reached.
void plainMix(const Case& c, const pt::Clip& clip, float panAt, std::vector<float>& out) {
    const pt::Sides pan = pt::panGains(panAt);
    const uint64_t rate = pt::pitchToRate(c.pitch), end = uint64_t(clip.frames()) << 32;
    Glide sides[2];
    uint64_t pos = 0;
    size_t call = 0;
    for (size_t k = 0, callEnd = 0; k < kFrames; ++k) {
        if (k == callEnd) {
            const bool stopped = c.stopAt && k >= c.stopAt;
            const float level =
                stopped
                    ? 0.0f
                    : pt::decibelsToGain(c.levelChangeAt && k >= c.levelChangeAt ? -12 : c.levelDb);
            for (int s = 0; s < 2; ++s)
                sides[s].aim(double(level * (s ? pan.right : pan.left)), k == 0 || stopped);
            callEnd += kCalls[call++ % std::size(kCalls)];
        }
        const double g[2] = {sides[0].next(), sides[1].next()};
        if (pos >= end) {
            if (!c.loop) break;
            pos %= end;
        }
        const size_t i = size_t(pos >> 32);
        const double t = double(uint32_t(pos)) / 4294967296.0;
        for (int s = 0; s < 2; ++s) {
            const double here = clip.sample(i, s);
            const double next = i + 1 < clip.frames() ? clip.sample(i + 1, s)
                                : c.loop              ? clip.sample(0, s)
                                                      : 0.0;
            out[2 * k + size_t(s)] += float(g[s] * (here + (next - here) * t));
        }
        pos += rate;
    }
}

std::string placeLevel(size_t voice) {
    return "D" + std::to_string(voice + 1) + "vol";
}

std::vector<float> engineMix(const Case& c, const std::vector<std::shared_ptr<pt::Clip>>& clips) {
    Table t;
    std::vector<pt::AudioChannel*> channels;
    for (size_t v = 0; v < clips.size(); ++v) {
        t.mixer(kMainMixer).setFloat(placeLevel(v), c.levelDb);
        pt::AudioChannel& channel = t.channel(kGroupFigurine[v]);
        channel.setClip(clips[v]);
        channel.setLoop(c.loop);
        channel.setPitch(c.pitch);
        channel.setPan(c.pan(v));
        channel.play();
        channels.push_back(&channel);
    }
    std::vector<float> out;
    for (size_t k = 0, call = 0; k < kFrames; ++call) {
        for (size_t v = 0; v < clips.size(); ++v) {
            if (c.levelChangeAt && k >= c.levelChangeAt)
                t.mixer(kMainMixer).setFloat(placeLevel(v), -12);
            if (c.stopAt && k >= c.stopAt) channels[v]->stop();
        }
        const size_t n = std::min(kCalls[call % std::size(kCalls)], kFrames - k);
        const std::vector<float> part = t.render(n);
        out.insert(out.end(), part.begin(), part.end());
        k += n;
    }
    return out;
}

}  // namespace

TEST(Mix, TheSampleLoopsMixAsAPlainMixDoes) {
    const Case cases[] = {
        {"stereo loop at pitch 1 in the middle", 2, 1000, true, 1.0f, 0.0f, 0},
        {"mono loop at pitch 1, panned left, quieter", 1, 1000, true, 1.0f, -0.6f, -6},
        {"stereo loop at 1.25, panned right", 2, 1500, true, 1.25f, 0.6f, -3},
        {"mono loop at half speed", 1, 900, true, 0.5f, 0.3f, 0},
        {"stereo one-time clip at 2.7 runs out", 2, 3001, false, 2.7f, -0.2f, 0},
        {"mono one-time clip at pitch 1 ends inside a call", 1, 2777, false, 1.0f, 0.0f, 0},
        {"stereo at 0.8, its level glides down, then it fades out", 2, 5000, true, 0.8f, 0.5f, 0,
         1500, 4000},
        {"mono at 1.5, faded out", 1, 2000, true, 1.5f, -1.0f, -6, 0, 2600},
        {"stereo at pitch 1, its level glides down, then it fades out", 2, 1200, true, 1.0f, 0.2f,
         0, 1030, 3300},
        {"six stereo loops at pitch 1 at their places", 2, 1700, true, 1.0f, 0.6f, -3, 0, 0, 6},
        {"six stereo one-time clips at pitch 1, gliding down, ending inside a call", 2, 5003, false,
         1.0f, -0.6f, 0, 2100, 0, 6},
        {"three mono loops at pitch 1, faded out", 1, 1300, true, 1.0f, 0.4f, -6, 0, 3000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<pt::Clip>> clips;
        std::vector<float> expected(2 * kFrames, 0.0f);
        for (size_t v = 0; v < c.voices; ++v) {
            clips.push_back(noiseClip(c.channels, c.clipFrames, uint32_t(7 + v)));
            plainMix(c, *clips.back(), c.pan(v), expected);
        }
        const std::vector<float> heard = engineMix(c, clips);
        ASSERT_EQ(heard.size(), expected.size());
        double worst = 0;
        size_t at = 0;
        for (size_t i = 0; i < heard.size(); ++i)
            if (std::abs(double(heard[i]) - expected[i]) > worst)
                worst = std::abs(double(heard[i]) - expected[i]), at = i / 2;
        // Float rounding, a glide's sums included.
        EXPECT_LT(worst, 1e-5 * double(c.voices)) << "at frame " << at;

        pt::useWideMix(false);
        const std::vector<float> narrow = engineMix(c, clips);
        pt::useWideMix(true);
        EXPECT_EQ(heard, narrow) << "the wide loops and the narrow ones";
    }
}
