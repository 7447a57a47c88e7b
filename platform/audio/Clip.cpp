#include "platform/audio/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/audio/Resample.h"

namespace pt {

namespace {

constexpr int kLowestRate = 1000, kHighestRate = 768000;
constexpr uint16_t kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE;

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
        case 8: return (double(p[0]) - 128.0) / 128.0;
        case 16: return double(int16_t(le16(p))) / 32768.0;
        case 24: {
            int32_t v = int32_t(p[0] | p[1] << 8 | p[2] << 16);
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
        default: {
            double v;
            uint64_t raw = uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
            std::memcpy(&v, &raw, sizeof v);
            return v;
        }
    }
}

}  // namespace

float saneSample(double v) {
    return std::isfinite(v) ? float(std::clamp(v, -kLoudestSample, kLoudestSample)) : 0.0f;
}

std::shared_ptr<Clip> decodeWav(const uint8_t* bytes, size_t size, std::string* error) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return fail(error, "not a WAV file");
    std::optional<Format> format;
    const uint8_t* data = nullptr;
    size_t dataBytes = 0;
    for (size_t at = 12; at + 8 <= size;) {
        const uint8_t* chunk = bytes + at;
        // A size past the end (writers that never patched it) means "the rest of the file".
        const size_t length = std::min<size_t>(le32(chunk + 4), size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::string why;
            format = readFormat(chunk + 8, length, why);
            if (!format) return fail(error, why);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) return fail(error, "sound data before its format");
            data = chunk + 8;
            dataBytes = length;
            break;
        }
        at += 8 + length + (length & 1);
    }
    if (!format) return fail(error, "no format chunk");
    if (!data) return fail(error, "no sound data");

    const Format& f = *format;
    const size_t frames = dataBytes / size_t(f.blockAlign);
    // Both the samples as read and the converted clip must fit, whatever rate the header claims.
    if (frames > kMaxClipFrames || double(frames) * kMixRate / f.rate > double(kMaxClipFrames))
        return fail(error, "sound of " + std::to_string(frames) + " frames at " +
                               std::to_string(f.rate) + " Hz is over the cap");
    const size_t width = size_t(f.bits / 8);
    std::vector<float> stereo(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const uint8_t* frame = data + i * size_t(f.blockAlign);
        const float left = saneSample(sampleAt(frame, f));
        stereo[2 * i] = left;
        stereo[2 * i + 1] = f.channels == 2 ? saneSample(sampleAt(frame + width, f)) : left;
    }
    auto clip = std::make_shared<Clip>();
    clip->samples =
        f.rate == kMixRate ? std::move(stereo) : resampleStereo(stereo, f.rate, kMixRate);
    return clip;
}

std::optional<std::vector<uint8_t>> readSoundFile(const std::string& path, std::string* error) {
    auto refuse = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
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
