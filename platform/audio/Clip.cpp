/*
 * Turns WAV bytes or float samples into 16-bit clips at the mixer's rate. readWav walks the
 * chunks, checks the format and length, then passes each sample to callbacks: decodeWav feeds them
 * to a ClipWriter, loadWavFloat keeps them as floats. The writer steps samples at once when they
 * come at the mixer's rate, and otherwise gathers them for finish() to resample. finish() comes
 * last, as it moves the samples out. A failure returns an empty result and leaves its reason in
 * the optional error string.
 */
#include "platform/audio/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/audio/Resample.h"

namespace pt {

namespace {

// The lower bound also keeps the rate from being zero or negative where readWav divides by it.
constexpr int kLowestRate = 1000, kHighestRate = 768000;
constexpr uint16_t kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE;

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters.
uint16_t le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t le32(const uint8_t* p) {
    return uint32_t(le16(p)) | uint32_t(le16(p + 2)) << 16;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

std::shared_ptr<Clip> fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
}

std::optional<Format> readFormat(const uint8_t* p, size_t size, std::string& why) {
    if (size < 16) {
        why = "format chunk too short";
        return std::nullopt;
    }
    // Bits are read from offset 14 and block size from 12, because Format declares them the other
    // way round from the file. A rate over the int range turns negative and fails the range check
    // below.
    Format f{le16(p), le16(p + 2), int(le32(p + 4)), le16(p + 14), le16(p + 12)};
    // The extensible header names the real format in the first bytes of its sub-format.
    if (f.tag == kFormatExtensible) {
        if (size < 40) {
            why = "extensible format chunk too short";
            return std::nullopt;
        }
        f.tag = le16(p + 24);
    }
    const bool pcm =
        f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool flt = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
    if (!pcm && !flt) {
        why = "unsupported sample format " + std::to_string(f.tag) + " with " +
              std::to_string(f.bits) + " bits";
    } else if (f.channels != 1 && f.channels != 2) {
        why = "unsupported channel count " + std::to_string(f.channels);
    } else if (f.rate < kLowestRate || f.rate > kHighestRate) {
        why = "unsupported sample rate " + std::to_string(f.rate);
    } else if (f.blockAlign != f.channels * f.bits / 8) {
        why = "inconsistent block size";
    } else {
        return f;
    }
    return std::nullopt;
}

double sampleAt(const uint8_t* p, const Format& f) {
    switch (f.bits) {
        // 8-bit samples are unsigned with silence at 128, so 0 gives -1.0 and 255 gives just under
        // 1.0.
        case 8: return (double(p[0]) - 128.0) / 128.0;
        case 16: return double(int16_t(le16(p))) / 32768.0;
        case 24: {
            int32_t v = int32_t(p[0] | p[1] << 8 | p[2] << 16);
            // Extends the sign from bit 23: 0xFFFFFF is 16777215, less 16777216 is -1.
            if (v & 0x800000) v -= 0x1000000;
            return double(v) / 8388608.0;
        }
        case 32:
            if (f.tag == kFormatFloat) {
                float v;
                uint32_t raw = le32(p);
                std::memcpy(&v, &raw, sizeof v);
                return v;
            }
            return double(int32_t(le32(p))) / 2147483648.0;
        // Only 64-bit float gets here, since readFormat lets no other width through.
        default: {
            double v;
            uint64_t raw = uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
            std::memcpy(&v, &raw, sizeof v);
            return v;
        }
    }
}

}  // namespace

// Empty while the clip is not ready, as frames() is then 0.
std::vector<float> Clip::stereo() const {
    std::vector<float> out(2 * frames());
    for (size_t k = 0; k < out.size() / 2; ++k)
        out[2 * k] = sample(k, 0), out[2 * k + 1] = sample(k, 1);
    return out;
}

ClipWriter::ClipWriter(int channels, int rate, size_t frames) : channels_(channels), rate_(rate) {
    if (rate_ == kMixRate)
        pcm_.reserve(frames * size_t(channels));
    else
        unconverted_.reserve(frames * size_t(channels));
}

// Counts in whichever buffer add() is filling, so before finish() these are frames at the source's
// rate.
size_t ClipWriter::frames() const {
    return (rate_ == kMixRate ? pcm_.size() : unconverted_.size()) / size_t(channels_);
}

void ClipWriter::add(float sample) {
    if (rate_ != kMixRate) {
        unconverted_.push_back(sample);
        return;
    }
    float steps = sample * steps_;
    // Halves the steps until the sample fits: 1.5 is 49152 steps at first, then 24576 at the next
    // scale. The second test keeps a sample of exactly 1.0 (32768 steps) from making the whole
    // clip coarser for one step.
    while (std::abs(steps) > 32767.5f && std::abs(sample) > 1.0f) {
        coarser();
        steps = sample * steps_;
    }
    // Full scale itself is a step over the top: it is held at the top.
    pcm_.push_back(int16_t(std::clamp(std::lrint(steps), -32768L, 32767L)));
}

// Steps already stored are halved along with steps_, so earlier samples keep their level: 0.5 goes
// from 16384 steps of 1/32768 to 8192 of 1/16384. Odd values lose their lowest bit to rounding.
void ClipWriter::coarser() {
    steps_ *= 0.5f;
    for (int16_t& s : pcm_) s = int16_t(std::lrint(float(s) * 0.5f));
}

std::shared_ptr<Clip> ClipWriter::finish() {
    if (rate_ != kMixRate) {
        const std::vector<float> converted = resample(unconverted_, channels_, rate_, kMixRate);
        // Frees the source samples before the 16-bit ones are allocated, to keep the peak memory
        // down.
        unconverted_ = {};
        // Must be set before the loop below, or add() would put the converted samples back into
        // unconverted_.
        rate_ = kMixRate;
        pcm_.reserve(converted.size());
        for (float s : converted) add(saneSample(s));
    }
    auto clip = std::make_shared<Clip>();
    clip->pcm = std::move(pcm_);
    clip->channels = channels_;
    // Exact, because steps_ is a power of two.
    clip->scale = 1 / steps_;
    return clip;
}

std::shared_ptr<Clip> makeClip(const std::vector<float>& interleaved, int channels) {
    ClipWriter writer(channels, kMixRate, interleaved.size() / size_t(channels));
    for (float s : interleaved) writer.add(saneSample(s));
    return writer.finish();
}

// Infinity becomes silence too, not the loudest level. Clamping happens in double, so a huge
// 64-bit sample cannot overflow on its way to float.
float saneSample(double v) {
    return std::isfinite(v) ? float(std::clamp(v, -kLoudestSample, kLoudestSample)) : 0.0f;
}

namespace {

// The samples of a WAV file in memory: `start(channels, rate, frames)` once, then
// `sample(value)` for each side of each frame, sane. False (and a reason) when
// it is not one that can be read, or would be over the caps.
template <class Start, class Sample>
bool readWav(const uint8_t* bytes, size_t size, std::string* error, Start&& start,
             Sample&& sample) {
    auto refuse = [&](std::string reason) {
        fail(error, std::move(reason));
        return false;
    };
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return refuse("not a WAV file");
    std::optional<Format> format;
    const uint8_t* data = nullptr;
    size_t dataBytes = 0;
    // Each chunk is a 4-byte name and a 4-byte length, then its contents; fewer than 8 bytes left
    // ends the walk.
    for (size_t at = 12; at + 8 <= size;) {
        const uint8_t* chunk = bytes + at;
        // A size past the end (writers that never patched it) means "the rest of the file".
        const size_t length = std::min<size_t>(le32(chunk + 4), size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::string why;
            format = readFormat(chunk + 8, length, why);
            if (!format) return refuse(why);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) return refuse("sound data before its format");
            data = chunk + 8;
            dataBytes = length;
            // Only the first data chunk is read; whatever follows it is ignored.
            break;
        }
        // Chunks start on even offsets, so a length of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + length + (length & 1);
    }
    if (!format) return refuse("no format chunk");
    if (!data) return refuse("no sound data");

    const Format& f = *format;
    // Rounds down, dropping a cut-off last frame: 10 bytes in blocks of 4 make 2 frames.
    const size_t frames = dataBytes / size_t(f.blockAlign);
    // Both the samples as read and the converted clip must fit, whatever rate the header claims.
    if (frames > kMaxClipFrames || double(frames) * kMixRate / f.rate > double(kMaxClipFrames))
        return refuse("sound of " + std::to_string(frames) + " frames at " +
                      std::to_string(f.rate) + " Hz is over the cap");
    const size_t width = size_t(f.bits / 8);
    // Called after the last possible refusal, so a refused file makes no caller allocate for
    // samples.
    start(f.channels, f.rate, frames);
    for (size_t i = 0; i < frames; ++i) {
        const uint8_t* frame = data + i * size_t(f.blockAlign);
        for (int side = 0; side < f.channels; ++side)
            sample(saneSample(sampleAt(frame + size_t(side) * width, f)));
    }
    return true;
}

}  // namespace

std::shared_ptr<Clip> decodeWav(const uint8_t* bytes, size_t size, std::string* error) {
    std::optional<ClipWriter> writer;
    const bool read = readWav(
        bytes, size, error,
        [&](int channels, int rate, size_t frames) { writer.emplace(channels, rate, frames); },
        [&](float v) { writer->add(v); });
    // A successful read has called start, so the writer exists even when there are no frames.
    return read ? writer->finish() : nullptr;
}

std::optional<std::vector<float>> loadWavFloat(const std::string& path, std::string* error) {
    auto bytes = readSoundFile(path, error);
    if (!bytes) return std::nullopt;
    std::vector<float> stereo;
    int channels = 0;
    const bool read = readWav(
        bytes->data(), bytes->size(), error,
        [&](int c, int, size_t frames) {
            channels = c;
            stereo.reserve(2 * frames);
        },
        [&](float v) {
            stereo.push_back(v);
            // Doubles a mono sample to both sides, which is why the first callback notes the
            // channel count.
            if (channels == 1) stereo.push_back(v);
        });
    if (!read) return std::nullopt;
    return stereo;
}

std::optional<std::vector<uint8_t>> readSoundFile(const std::string& path, std::string* error) {
    auto refuse = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // Opened at its end, so that tellg gives the size before anything is allocated.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return refuse("cannot open " + path);
    const std::streamoff size = in.tellg();
    if (size < 0) return refuse("unreadable size of " + path);
    if (uint64_t(size) > kMaxSoundFileBytes)
        return refuse("file of " + std::to_string(size) + " bytes is over the cap");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return refuse("cannot read " + path);
    return bytes;
}

std::shared_ptr<Clip> loadWav(const std::string& path, std::string* error) {
    auto bytes = readSoundFile(path, error);
    return bytes ? decodeWav(bytes->data(), bytes->size(), error) : nullptr;
}

}  // namespace pt
