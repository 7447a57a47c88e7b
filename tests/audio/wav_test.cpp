// Reading WAV files into the mixer's format, and writing the mixed run out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "AudioFixture.h"
#include "platform/audio/WavWriter.h"

namespace {

// Format tags of the WAVE header: 1 is integer PCM, 3 is IEEE float.
constexpr uint16_t kPcm = 1, kFloat = 3;

// Appends the low bytes of v, lowest first, as RIFF wants them: 0xFFFE in two bytes becomes FE FF.
// A negative sample cast to uint64_t keeps its two's complement form in those bytes.
void put(std::vector<uint8_t>& b, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// Chunk names are four characters with no terminator, so t must hold at least four.
void tag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
}

// Turns samples, with full scale at 1, into the raw bytes of a data chunk. Channels play no part
// here: stereo values come already interleaved.
std::vector<uint8_t> encode(const std::vector<double>& samples, uint16_t format, int bits) {
    std::vector<uint8_t> b;
    for (double v : samples) {
        if (format == kFloat && bits == 32) {
            float f = float(v);
            uint32_t raw;
            // The bits are copied rather than converted, so a NaN or an infinity reaches the file
            // unchanged.
            std::memcpy(&raw, &f, 4);
            put(b, raw, 4);
        } else if (format == kFloat) {
            uint64_t raw;
            std::memcpy(&raw, &v, 8);
            put(b, raw, 8);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned around 128: -1 becomes 0, 0 becomes 128 and 0.5
            // becomes 192. A value of +1 would give 256 and wrap to 0.
            put(b, uint64_t(std::lround(v * 128 + 128)), 1);
        } else {
            // Wider samples are signed: 0.5 at 16 bits is 16384. Here too +1 does not fit, as
            // 32768 would read back as -1, so values must stay below it.
            put(b, uint64_t(int64_t(std::llround(v * double(1ll << (bits - 1))))), bits / 8);
        }
    }
    return b;
}

// The format a test file is written in, and the quirks of its layout.
struct WavFormat {
    // The tests fill this struct by position, as in {kPcm, 2, 48000, 16, true}, so the order of
    // the fields matters.
    uint16_t sampleFormat = kPcm;
    int channels = 2;
    int sampleRate = 48000;
    int bitsPerSample = 16;
    bool extensibleHeader = false;
    bool chunkBeforeData = false;    // an odd-sized chunk before the data
    bool unpatchedDataSize = false;  // data size left at its streaming placeholder
};

// With the default layout the format chunk takes bytes 12 to 35, the data chunk's header 36 to 43,
// and the samples start at 44. The tests of bad files cut and patch at these offsets, so a change
// of layout here must be carried over to them.
std::vector<uint8_t> wavFile(const WavFormat& f, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    tag(b, "RIFF");
    put(b, 0, 4);  // readers must not depend on it
    tag(b, "WAVE");
    tag(b, "fmt ");
    // The extensible form adds 24 bytes to the 16: a two-byte length, then the 22 bytes it
    // announces.
    put(b, f.extensibleHeader ? 40 : 16, 4);
    // 0xFFFE marks the extensible form, where the real sample format stands further on, at the
    // head of the GUID.
    put(b, f.extensibleHeader ? 0xFFFE : f.sampleFormat, 2);
    put(b, f.channels, 2);
    put(b, f.sampleRate, 4);
    put(b, uint64_t(f.sampleRate) * f.channels * f.bitsPerSample / 8, 4);
    // Bytes in one frame over all channels: 4 for 16-bit stereo.
    put(b, f.channels * f.bitsPerSample / 8, 2);
    put(b, f.bitsPerSample, 2);
    if (f.extensibleHeader) {
        put(b, 22, 2);
        put(b, f.bitsPerSample, 2);
        // The speaker mask: 3 is front left and front right, 4 is front centre.
        put(b, f.channels == 2 ? 3 : 4, 4);
        put(b, f.sampleFormat, 2);
        const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), guidTail, guidTail + 14);
    }
    if (f.chunkBeforeData) {
        tag(b, "LIST");
        // The chunk declares 3 bytes but takes 4, as RIFF pads chunks to an even length. A reader
        // that skipped only 3 would look for the next chunk one byte early and miss the data.
        put(b, 3, 4);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    tag(b, "data");
    // With the placeholder the declared size runs far past the end of the file, so the reader has
    // to stop at the bytes that are there.
    put(b, f.unpatchedDataSize ? 0xFFFFFFFFu : data.size(), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::shared_ptr<pt::Clip> decode(const std::vector<uint8_t>& file, std::string* error = nullptr) {
    return pt::decodeWav(file.data(), file.size(), error);
}

// The process id in the name keeps test runs going on side by side from sharing a file.
std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("plumtik_audio_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

}  // namespace

TEST(Wav, EverySampleFormatDecodesExactly) {
    // Values every format holds exactly, 8-bit included.
    const std::vector<double> values = {0, 0.5, -0.5, -1, 0.25, -0.75};
    struct Row {
        const char* what;
        WavFormat format;
    };
    const std::vector<Row> table = {
        {"8-bit mono", {kPcm, 1, 48000, 8}},
        {"16-bit stereo", {kPcm, 2, 48000, 16}},
        {"24-bit stereo", {kPcm, 2, 48000, 24}},
        {"32-bit mono", {kPcm, 1, 48000, 32}},
        {"float stereo", {kFloat, 2, 48000, 32}},
        {"double mono", {kFloat, 1, 48000, 64}},
        {"extensible 16-bit", {kPcm, 2, 48000, 16, true}},
        {"extensible float mono", {kFloat, 1, 48000, 32, true}},
        {"a chunk before the data", {kPcm, 2, 48000, 16, false, true}},
        {"an unpatched data size", {kPcm, 1, 48000, 16, false, false, true}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        auto clip = decode(
            wavFile(row.format, encode(values, row.format.sampleFormat, row.format.bitsPerSample)));
        ASSERT_TRUE(clip);
        // The six values make six mono frames or three stereo ones.
        const size_t frames = values.size() / size_t(row.format.channels);
        ASSERT_EQ(clip->frames(), frames);
        EXPECT_EQ(clip->channels, row.format.channels) << "a mono file stays mono";
        for (size_t k = 0; k < frames; ++k) {
            const double left = values[k * row.format.channels];
            // For mono this is the same index as the left one, so channel 1 of a mono clip must
            // answer with its only sample. For stereo, frame 1 compares values 2 and 3.
            const double right = values[k * row.format.channels + row.format.channels - 1];
            EXPECT_EQ(clip->sample(k, 0), float(left)) << "frame " << k;
            EXPECT_EQ(clip->sample(k, 1), float(right)) << "frame " << k;
        }
    }
}

// Not a number is silence; a sample far past full scale is damage, held at +24 dBFS.
TEST(Wav, BrokenFloatSamplesNeverPoisonTheMix) {
    // The limit of 16 is 20 * log10(16), about 24 dB over full scale. Samples of 2 and -1.5 are
    // below it and must come through unclipped, while an infinity counts as no number and becomes
    // 0, not 16.
    struct Row {
        const char* what;
        int bits;
        std::vector<double> values;
        std::vector<float> heard;  // mono
    };
    const Row rows[] = {
        {"not numbers", 32, {0.5, std::nan(""), INFINITY, -0.5}, {0.5f, 0, 0, -0.5f}},
        {"near the float's limit", 32, {3e38, -3e38, 2}, {16, -16, 2}},
        {"beyond a float", 64, {1e300, -1e300, -1.5}, {16, -16, -1.5f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto clip =
            decode(wavFile({kFloat, 1, 48000, row.bits}, encode(row.values, kFloat, row.bits)));
        ASSERT_TRUE(clip);
        std::vector<float> stereo;
        // stereo() gives a mono sample on both sides, so the expected values are doubled to match.
        for (float s : row.heard) stereo.insert(stereo.end(), {s, s});
        EXPECT_EQ(clip->stereo(), stereo);
    }
    // At another rate the converter sums them: still finite.
    std::vector<double> loud(64);
    // Two highs, then two lows: adding two equal neighbours gives 6e38, more than a float can
    // hold, so a converter fed with unlimited samples could reach infinity.
    for (size_t i = 0; i < loud.size(); ++i) loud[i] = i % 4 < 2 ? 3e38 : -3e38;
    auto clip = decode(wavFile({kFloat, 1, 44100, 32}, encode(loud, kFloat, 32)));
    ASSERT_TRUE(clip);
    for (float s : clip->stereo()) ASSERT_TRUE(std::isfinite(s)) << s;
}

TEST(Wav, BadFilesAreRefusedWithAReason) {
    // Two samples at 16 bits make one stereo frame of 4 bytes.
    const auto oneFrame = encode({0.5, 0.5}, kPcm, 16);
    auto without = [](std::vector<uint8_t> file, const char* chunk) {
        // Renames the chunk so that no reader knows it.
        auto at = std::search(file.begin(), file.end(), chunk, chunk + 4);
        // Only the name changes. The size after it stays right, so a reader can still step over
        // the chunk and go on to the next.
        std::memcpy(&*at, "junk", 4);
        return file;
    };
    auto swapped = [&] {
        // The data chunk ahead of the format chunk.
        std::vector<uint8_t> b;
        tag(b, "RIFF");
        put(b, 0, 4);
        tag(b, "WAVE");
        tag(b, "data");
        put(b, oneFrame.size(), 4);
        b.insert(b.end(), oneFrame.begin(), oneFrame.end());
        auto good = wavFile({}, oneFrame);
        // Bytes 12 to 35 of a plain file are the whole format chunk, 8 of header and 16 of
        // content, so only the order of the chunks is wrong.
        b.insert(b.end(), good.begin() + 12, good.begin() + 36);
        return b;
    };
    auto truncatedFormat = wavFile({}, oneFrame);
    // 30 bytes leave 10 of the 16 in the format chunk.
    truncatedFormat.resize(30);
    auto wrongBlock = wavFile({}, oneFrame);
    // Byte 32 is the low byte of the frame size, which is 4 for 16-bit stereo.
    wrongBlock[32] = 3;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> table = {
        {"empty", {}},
        {"not a RIFF file", std::vector<uint8_t>(64, 'x')},
        {"no format chunk", without(wavFile({}, oneFrame), "fmt ")},
        {"no data chunk", without(wavFile({}, oneFrame), "data")},
        {"data before format", swapped()},
        {"cut inside the format", truncatedFormat},
        {"compressed samples", wavFile({2, 2, 48000, 4}, oneFrame)},
        {"12-bit samples", wavFile({kPcm, 2, 48000, 12}, oneFrame)},
        {"three channels", wavFile({kPcm, 3, 48000, 16}, oneFrame)},
        {"rate zero", wavFile({kPcm, 2, 0, 16}, oneFrame)},
        {"block size that disagrees", wrongBlock},
    };
    for (const auto& [what, file] : table) {
        SCOPED_TRACE(what);
        std::string error;
        EXPECT_FALSE(decode(file, &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(pt::loadWav(tempPath("missing.wav"), &error));
    // The reason must name the file that could not be read.
    EXPECT_NE(error.find("missing.wav"), std::string::npos);
}

TEST(Wav, OtherRatesAreConvertedWithoutLosingTheTone) {
    // One second of 1 kHz at the file's rate, plus a tone above the mixer's
    // Nyquist frequency that must not fold back into the audible band.
    struct Row {
        int rate;
        double ultrasonic;
    };
    // Only 96 kHz can carry the 30 kHz tone. Unfiltered, it would fold to 48 - 30 = 18 kHz in the
    // output.
    for (const Row& row : std::vector<Row>{{44100, 0}, {22050, 0}, {96000, 0.25}, {8000, 0}}) {
        SCOPED_TRACE(row.rate);
        std::vector<double> values(size_t(row.rate));
        for (size_t k = 0; k < values.size(); ++k) {
            const double t = double(k) / row.rate;
            values[k] = 0.5 * std::sin(2 * std::numbers::pi * 1000 * t) +
                        row.ultrasonic * std::sin(2 * std::numbers::pi * 30000 * t);
        }
        auto clip = decode(wavFile({kFloat, 1, row.rate, 32}, encode(values, kFloat, 32)));
        ASSERT_TRUE(clip);
        // One second must stay one second: exactly 48000 frames from any of the rates.
        ASSERT_EQ(clip->frames(), 48000u);
        double worst = 0;
        for (size_t k = 0; k < 48000; ++k) {
            // The ideal is the 1 kHz tone alone, at the output's own times. A delay of one frame
            // would already be off by up to 0.065, so this checks the converter's timing as well
            // as its level.
            const double ideal = 0.5 * std::sin(2 * std::numbers::pi * 1000 * double(k) / 48000);
            worst = std::max(worst, std::abs(clip->sample(k, 0) - ideal));
        }
        // The 30 kHz tone of 0.25 therefore has to be weakened at least 125 times.
        EXPECT_LT(worst, 2e-3);
    }
}

TEST(Wav, AWrittenRunReadsBackExactly) {
    const std::string path = tempPath("run.wav");
    const auto clip =
        audiotest::clipOf(1000, [](size_t k) { return std::sin(double(k) * 0.01) * 1.5; });
    // The run is taken from the clip, not from the formula, so its values are already ones a clip
    // can hold. They reach 1.5, so a writer that clipped at full scale would be caught.
    const std::vector<float> run = clip->stereo();
    {
        pt::WavWriter writer;
        ASSERT_TRUE(writer.open(path));
        // Blocks of any size, as the frames of a run come.
        ASSERT_TRUE(writer.write(run.data(), 1));
        // Offsets count floats, two to a frame: after 1 frame the next block starts at 2, and
        // after 800 at 1600.
        ASSERT_TRUE(writer.write(run.data() + 2, 799));
        ASSERT_TRUE(writer.write(run.data() + 1600, 200));
        EXPECT_EQ(writer.framesWritten(), 1000u);
        EXPECT_TRUE(writer.close());
    }
    auto back = pt::loadWav(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stereo(), run);
    std::filesystem::remove(path);

    pt::WavWriter nowhere;
    std::string error;
    // A folder cannot be opened as a file, so this open has to fail, and a write after it must
    // report failure too.
    EXPECT_FALSE(nowhere.open(std::filesystem::temp_directory_path().string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(nowhere.write(run.data(), 1));
}
