#pragma once
// A sound in the mixer's own format: 48 kHz, stereo, float, interleaved.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pt {

constexpr int kMixRate = 48000;

struct Clip {
    std::string name;
    std::vector<float> samples;  // L R L R ... (once ready)
    // A clip decoded in the background is handed out at once and filled later;
    // until then it has no frames and channels hold what they were asked to play.
    std::atomic<bool> loaded{true};

    bool ready() const { return loaded.load(std::memory_order_acquire); }
    size_t frames() const { return ready() ? samples.size() / 2 : 0; }
    double seconds() const { return double(frames()) / kMixRate; }
};

// Sound files come from the player's override folder too: a file, or its
// samples as read or once converted, over these caps is refused before the
// samples are allocated.
constexpr uint64_t kMaxSoundFileBytes = uint64_t(64) << 20;
constexpr size_t kMaxClipFrames =
    size_t(300) * kMixRate;  // 5 minutes, 110 MiB in the mixer's format

// A broken file must not poison the whole mix: a sample that is not a number is
// silence, and one past kLoudestSample (+24 dBFS: damage, not sound) is held
// there, so that no sum of samples, the rate converter's or the mixer's, overflows.
constexpr double kLoudestSample = 16;
float saneSample(double v);

// The whole of a sound file; none (and a reason) when it cannot be read or is
// over kMaxSoundFileBytes.
std::optional<std::vector<uint8_t>> readSoundFile(const std::string& path,
                                                  std::string* error = nullptr);

// Reads a WAV file (8/16/24/32-bit PCM or 32/64-bit float, plain or extensible
// header, mono or stereo, any rate) and converts it once to the mixer's format.
// nullptr (and a reason) on failure.
std::shared_ptr<Clip> loadWav(const std::string& path, std::string* error = nullptr);
// The same for a file already in memory.
std::shared_ptr<Clip> decodeWav(const uint8_t* bytes, size_t size, std::string* error = nullptr);

}  // namespace pt
