// The generated sounds as Ogg Vorbis: what the generator encodes, the game decodes
// to the same length and close to the same samples; damaged files are refused.
#include "platform/audio/Vorbis.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "AudioFixture.h"
#include "platform/Resources.h"
#include "platform/Storage.h"
#include "platform/audio/WavWriter.h"

namespace {

// Left and right apart, an odd length: neither may be lost on the way.
std::vector<float> twoTones(size_t frames) {
    // Samples are interleaved: frame k sits at 2k (left) and 2k + 1 (right), so the vector holds
    // twice as many floats as there are frames.
    std::vector<float> s(frames * 2);
    for (size_t k = 0; k < frames; ++k) {
        const double t = double(k) / pt::kMixRate;
        s[2 * k] = float(0.4 * std::sin(2 * std::numbers::pi * 440 * t));
        s[2 * k + 1] = float(0.3 * std::sin(2 * std::numbers::pi * 660 * t));
    }
    return s;
}

std::shared_ptr<pt::Clip> decode(const std::string& bytes, std::string* error = nullptr) {
    return pt::decodeVorbis(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}

TEST(Vorbis, ARoundTripKeepsTheLengthTheChannelsAndTheSound) {
    // 48123 is odd, so the sound cannot end on a Vorbis block boundary, as block sizes are powers
    // of two. A decoder that handed back its last block whole would fail the frame count below.
    const size_t frames = 48000 + 123;
    const std::vector<float> original = twoTones(frames);
    const std::string bytes = pt::encodeVorbis(original.data(), frames);
    EXPECT_EQ(bytes, pt::encodeVorbis(original.data(), frames))
        << "the same sound must give the same bytes";
    // The sound is 96246 floats or 384984 bytes, so the file has to stay under 38498 bytes.
    EXPECT_LT(bytes.size(), original.size() * sizeof(float) / 10);

    auto clip = decode(bytes);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->frames(), frames);
    double error = 0, signal = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        // i runs over interleaved samples: i = 7 is frame 3, channel 1. Swapped channels or a
        // shift in time would show up here as a large error.
        error += std::pow(double(clip->sample(i / 2, int(i % 2))) - original[i], 2);
        signal += std::pow(double(original[i]), 2);
    }
    // 30 dB means the energy of the error is under a thousandth of the energy of the sound.
    EXPECT_GT(10 * std::log10(signal / error), 30) << "signal to coding noise, dB";
}

// The clip keeps the decoder's own float samples in 16-bit steps: each within half
// a step of it, a sound past full scale in coarser steps at its own level (the
// samples before the steps grew coarser rounded twice: within three quarters).
TEST(Vorbis, TheClipHoldsTheDecodersSamplesToHalfASixteenBitStep) {
    const size_t frames = 20000;
    for (const float gain : {1.0f, 3.0f}) {
        SCOPED_TRACE("gain " + std::to_string(gain));
        std::vector<float> sound = twoTones(frames);
        // At gain 3 the left tone peaks at 1.2 and the right at 0.9, so one channel alone takes
        // the clip past full scale. Both must then share the coarser step.
        for (float& s : sound) s *= gain;
        const std::string bytes = pt::encodeVorbis(sound.data(), frames);
        // The reference is the float decode of the same bytes, not the original sound, so the loss
        // of the encoding stays out of the comparison.
        const auto exact =
            pt::decodeVorbisFloat(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const auto clip = decode(bytes);
        ASSERT_TRUE(exact && clip);
        ASSERT_EQ(exact->size(), 2 * clip->frames());
        EXPECT_EQ(clip->scale, gain > 1 ? 2 * pt::kFullScaleStep : pt::kFullScaleStep);
        double worst = 0;
        for (size_t i = 0; i < exact->size(); ++i)
            worst =
                std::max(worst, std::abs(double(clip->sample(i / 2, int(i % 2))) - (*exact)[i]));
        // At the doubled step, a first rounding to the fine step is off by up to a quarter of the
        // coarse one, and the second adds up to a half: 0.75 together.
        EXPECT_LE(worst, (gain > 1 ? 0.75 : 0.5) * clip->scale);
    }
}

TEST(Vorbis, DamagedFilesAreRefusedOrCutShortNeverACrash) {
    const std::vector<float> tone = twoTones(24000);
    const std::string good = pt::encodeVorbis(tone.data(), 24000);
    std::string flipped = good;
    // The first third stays whole. After it, one byte in 97 has all its bits inverted.
    for (size_t i = good.size() / 3; i < good.size(); i += 97) flipped[i] = char(~flipped[i]);
    // A row with refused set must give no clip and an error text. The other rows may end either
    // way, since a decoder can give up on them or keep what it could read.
    struct Row {
        const char* what;
        std::string bytes;
        bool refused;
    };
    const Row rows[] = {
        {"empty", "", true},
        {"not Ogg at all", std::string(4096, 'x'), true},
        {"headers only", good.substr(0, 200), true},
        {"cut in half", good.substr(0, good.size() / 2), false},
        {"bits flipped in the audio", flipped, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string error;
        auto clip = decode(row.bytes, &error);
        if (row.refused) {
            EXPECT_FALSE(clip);
            EXPECT_FALSE(error.empty());
        } else if (clip) {
            // A clip that does come back may be shorter than the sound but not longer, and damage
            // must not leave infinities or NaNs in it.
            EXPECT_LE(clip->frames(), 24000u);
            for (float s : clip->stereo()) ASSERT_TRUE(std::isfinite(s));
        }
    }
}

TEST(Vorbis, GeneratedSoundsAreOggAndOnlyTheOverrideFolderTakesAWav) {
    // mkdtemp writes the chosen name over the X's, so these have to be writable arrays, one for
    // each folder.
    char overrideName[] = "/tmp/plumtik-vorbis-XXXXXX", assetsName[] = "/tmp/plumtik-vorbis-XXXXXX";
    const std::string overrideDir = mkdtemp(overrideName), assetsDir = mkdtemp(assetsName);
    // Each source of a sound gets its own length, so the frame count of a loaded clip tells which
    // file it came from.
    auto oggOf = [](size_t frames) {
        std::vector<float> s = twoTones(frames);
        return pt::encodeVorbis(s.data(), frames);
    };
    // The ASSERT macros return from the function they stand in, so this lambda must return void,
    // and a failure ends the lambda but not the test.
    auto wavOf = [&](const std::string& path, size_t frames) {
        pt::WavWriter w;
        std::vector<float> s = twoTones(frames);
        ASSERT_TRUE(w.open(path));
        w.write(s.data(), frames);
        ASSERT_TRUE(w.close());
    };
    ASSERT_TRUE(pt::writeFileAtomic(assetsDir + "/D01cp1.ogg", oggOf(1000)));
    ASSERT_TRUE(pt::writeFileAtomic(assetsDir + "/D02cp1.ogg", oggOf(1000)));
    ASSERT_TRUE(pt::writeFileAtomic(assetsDir + "/D03cp1.ogg", oggOf(1000)));
    wavOf(assetsDir + "/D02cp1.wav", 2000);    // left over from an older build: ignored
    wavOf(overrideDir + "/D03cp1.wav", 3000);  // a player's own recording: wins
    ASSERT_TRUE(pt::writeFileAtomic(overrideDir + "/D01cp1.ogg", oggOf(4000)));

    // The override folder comes first, the shipped assets second.
    pt::Resources resources(overrideDir, assetsDir);
    struct Row {
        const char* name;
        size_t frames;
    };
    // D01 takes the override's Ogg (4000) over the shipped one, D02 the Ogg (1000) despite the WAV
    // beside it, and D03 the override's WAV (3000).
    for (const Row& row : {Row{"D01cp1", 4000}, Row{"D02cp1", 1000}, Row{"D03cp1", 3000}}) {
        auto clip = resources.clip(row.name);
        ASSERT_TRUE(clip) << row.name;
        EXPECT_EQ(clip->frames(), row.frames) << row.name;
    }
    EXPECT_FALSE(resources.clip("D04cp1"));
    std::filesystem::remove_all(overrideDir);
    std::filesystem::remove_all(assetsDir);
}

}  // namespace

namespace {

// The window's game decodes in the background: clips come back at once and are
// ready later with the same samples as a decode in the foreground.
TEST(Vorbis, BackgroundDecodingGivesTheSameClipLater) {
    char dirName[] = "/tmp/plumtik-vorbis-XXXXXX";
    const std::string dir = mkdtemp(dirName);
    std::vector<float> s = twoTones(30000);
    ASSERT_TRUE(pt::writeFileAtomic(dir + "/B01cp.ogg", pt::encodeVorbis(s.data(), 30000)));
    ASSERT_TRUE(pt::writeFileAtomic(dir + "/B02cp.ogg", "damaged"));

    // Two separate Resources read the same folder, so the foreground one supplies a reference that
    // it decodes itself.
    pt::Resources foreground("", dir), background("", dir);
    background.decodeInBackground(true);
    auto later = background.clip("B01cp"), damaged = background.clip("B02cp");
    // The damaged file gives a clip too, because its damage comes to light only when it is
    // decoded. Whether either is ready at this point is left open.
    ASSERT_TRUE(later && damaged);
    // This compares pointers: a second request must share the clip already handed out, not start
    // another.
    EXPECT_EQ(background.clip("B01cp"), later) << "asked again, the same clip";
    // Samples are looked at only after this call, when both clips must be ready.
    background.finishDecoding();
    ASSERT_TRUE(later->ready() && damaged->ready());
    EXPECT_EQ(later->pcm, foreground.clip("B01cp")->pcm);
    // The stored samples are steps of this size, so equal pcm means equal sound only if the scales
    // match too.
    EXPECT_EQ(later->scale, foreground.clip("B01cp")->scale);
    EXPECT_EQ(damaged->frames(), 0u) << "a damaged file is a silent clip";
    EXPECT_FALSE(background.clip("B03cp")) << "a missing one is still nothing";
    std::filesystem::remove_all(dir);
}

}  // namespace
