/*
 * Writes stereo 32-bit float samples to a WAV file whose length is not known in advance. Opening
 * puts down a header for zero frames, write appends samples and counts them in frames_, and close
 * goes back to write the header again with the final count. A failed write sets failed_, which
 * blocks later writes until another open.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/audio/Clip.h"

namespace pt {

namespace {

constexpr uint16_t kChannels = 2, kBits = 32, kFormatFloat = 3;
// RIFF, an 18-byte format chunk and the frame count that non-PCM formats carry.
constexpr uint32_t kHeaderBytes = 58;
constexpr size_t kFrameBytes = kChannels * kBits / 8;
// RIFF sizes are 32-bit: the file stops growing there rather than wrapping.
constexpr size_t kMaxFrames = (std::numeric_limits<uint32_t>::max() - kHeaderBytes) / kFrameBytes;

void put16(uint8_t*& p, uint16_t v) {
    *p++ = uint8_t(v);
    *p++ = uint8_t(v >> 8);
}
// Low half first: 0x12345678 becomes 78 56 34 12.
void put32(uint8_t*& p, uint32_t v) {
    put16(p, uint16_t(v));
    put16(p, uint16_t(v >> 16));
}
void putTag(uint8_t*& p, const char* tag) {
    std::memcpy(p, tag, 4);
    p += 4;
}

}  // namespace

// The result of close is lost here; a caller who needs it calls close first.
WavWriter::~WavWriter() {
    close();
}

bool WavWriter::open(const std::string& path, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    if (open(file)) return true;
    if (error) *error = "cannot write " + path;
    return false;
}

// Takes over the file: it is closed by close, or here if the header cannot be written. A file
// still open from before is finished first.
bool WavWriter::open(std::FILE* file) {
    close();
    file_ = file;
    frames_ = 0;
    failed_ = false;
    if (writeHeader()) return true;
    close();
    return false;
}

bool WavWriter::writeHeader() {
    const uint32_t dataBytes = uint32_t(frames_ * kFrameBytes);
    uint8_t header[kHeaderBytes];
    uint8_t* p = header;
    putTag(p, "RIFF");
    // Counts everything after these first 8 bytes: 100 frames are 800 bytes of data, so 850.
    put32(p, kHeaderBytes - 8 + dataBytes);
    putTag(p, "WAVE");
    putTag(p, "fmt ");
    put32(p, 18);
    put16(p, kFormatFloat);
    put16(p, kChannels);
    put32(p, kMixRate);
    put32(p, uint32_t(kMixRate * kFrameBytes));
    put16(p, uint16_t(kFrameBytes));
    put16(p, kBits);
    put16(p, 0);  // no extension
    putTag(p, "fact");
    put32(p, 4);
    put32(p, uint32_t(frames_));
    putTag(p, "data");
    put32(p, dataBytes);
    // Leaves the position right after the header, where the first write has to start.
    return std::fseek(file_, 0, SEEK_SET) == 0 &&
           std::fwrite(header, 1, sizeof header, file_) == sizeof header;
}

bool WavWriter::write(const float* interleaved, size_t frames) {
    if (!file_ || failed_) return false;
    if (frames > kMaxFrames - frames_) frames = kMaxFrames - frames_;
    // Little-endian on disk whatever the machine.
    uint8_t buffer[4096];
    size_t done = 0;
    const size_t samples = frames * kChannels;
    while (done < samples) {
        const size_t n = std::min(samples - done, sizeof buffer / 4);
        uint8_t* p = buffer;
        for (size_t i = 0; i < n; ++i) {
            uint32_t raw;
            std::memcpy(&raw, &interleaved[done + i], 4);
            put32(p, raw);
        }
        if (std::fwrite(buffer, 4, n, file_) != n) {
            failed_ = true;
            return false;
        }
        done += n;
    }
    frames_ += frames;
    return true;
}

bool WavWriter::close() {
    if (!file_) return false;
    bool ok = !failed_ && writeHeader();
    // fclose stands first so that it runs even when ok is already false.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

}  // namespace pt
