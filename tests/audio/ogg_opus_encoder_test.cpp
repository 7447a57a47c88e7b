// A long sound is encoded by several encoders at once and joined into one
// stream: the bytes are the same on any number of threads, and the stream decodes
// to every frame of the sound, as close to it at the joins as anywhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "../OggOpusDecode.h"
#include "platform/audio/Clip.h"
#include "platform/audio/OggOpusEncoder.h"

namespace {

// Two tones throughout, with a click every 1.7 s for the first 40 s only: a join
// near clicks and a join in a steady tone.
std::vector<float> tonesAndClicks(size_t frames) {
    std::vector<float> s(frames * 2);
    for (size_t k = 0; k < frames; ++k) {
        const double t = double(k) / pt::kMixRate;
        double click = 0;
        if (t < 40 && std::fmod(t, 1.7) < 0.002)
            click = 0.5 * std::sin(2 * std::numbers::pi * 3000 * t);
        s[2 * k] = float(0.3 * std::sin(2 * std::numbers::pi * 440 * t) + click);
        s[2 * k + 1] = float(0.2 * std::sin(2 * std::numbers::pi * 587 * t) + click);
    }
    return s;
}

std::string encode(const std::vector<float>& sound, int threads) {
    pt::OggOpusEncoder encoder(128000, 4, 1, threads);
    std::string out;
    // In uneven slices, as a game's mixer hands them over.
    for (size_t at = 0, slice = 1000; at < sound.size() / 2;
         at += slice, slice = slice * 7 % 9973 + 1) {
        const size_t n = std::min(slice, sound.size() / 2 - at);
        encoder.write(sound.data() + 2 * at, n, out);
    }
    EXPECT_TRUE(encoder.finish(out));
    return out;
}

TEST(OggOpusEncoder, ALongSoundIsOneStreamTheSameOnAnyThreadsAndWholeAtTheJoins) {
    const size_t frames = 75 * pt::kMixRate + 321;  // two joins and a stretch past them
    const std::vector<float> sound = tonesAndClicks(frames);
    const std::string alone = encode(sound, 0);
    EXPECT_EQ(encode(sound, 3), alone) << "helpers change nothing in the file";
    EXPECT_EQ(encode(sound, 1), alone);

    const OpusHeard heard = decodeOggOpus(alone);
    ASSERT_TRUE(heard.ok);
    EXPECT_EQ(heard.links, 1) << "one stream, not a chain";
    ASSERT_EQ(heard.samples.size(), sound.size()) << "every frame, none added";
    // A join off the packets' grid would be heard as a jump in time, as loud as the sound.
    constexpr size_t kWindow = 1024;
    double worst = 1e9;
    size_t worstAt = 0;
    for (size_t at = 0; at + kWindow <= frames; at += kWindow / 2) {
        double error = 0, signal = 0;
        for (size_t i = 2 * at; i < 2 * (at + kWindow); ++i) {
            error += std::pow(double(heard.samples[i]) - sound[i], 2);
            signal += std::pow(double(sound[i]), 2);
        }
        const double db = 10 * std::log10(signal / (error + 1e-30));
        if (db < worst) worst = db, worstAt = at;
    }
    EXPECT_GT(worst, 20) << "signal to coding noise in the worst window, dB, at "
                         << double(worstAt) / pt::kMixRate << " s";
}

}  // namespace
