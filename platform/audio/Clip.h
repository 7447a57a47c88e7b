#pragma once
// A sound in the mixer's own format: 48 kHz, mono or stereo, 16-bit samples
// (interleaved when stereo), turned into float as they are mixed.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pt {

constexpr int kMixRate = 48000;

// A sample at full scale is 2^15 steps of 2^-15.
constexpr float kFullScaleStep = 1.0f / 32768;

struct Clip {
    std::string name;
    std::vector<int16_t> pcm;  // L R L R ..., or one a frame when mono (once ready)
    int channels = 2;
    // What one step of `pcm` is worth: kFullScaleStep, or a larger power of two for a
    // sound past full scale. A power of two, so a sample times it, or times a gain
    // already multiplied by it, is what the float sample would give.
    float scale = kFullScaleStep;
    // A clip decoded in the background is handed out at once and filled later;
    // until then it has no frames and channels hold what they were asked to play.
    std::atomic<bool> loaded{true};

    bool ready() const { return loaded.load(std::memory_order_acquire); }
    size_t frames() const { return ready() ? pcm.size() / size_t(channels) : 0; }
    double seconds() const { return double(frames()) / kMixRate; }
    size_t bytes() const { return ready() ? pcm.size() * sizeof(int16_t) : 0; }
    // Side 0 (left) or 1 (right) of a frame; a mono clip's one sample is both sides.
    float sample(size_t frame, int side) const {
        return float(pcm[channels == 2 ? 2 * frame + size_t(side) : frame]) * scale;
    }
    // The whole clip as interleaved stereo float, for measuring what it holds.
    std::vector<float> stereo() const;
};

// Turns float samples, as a decoder gives them, into a clip: at the mixer's rate
// they are stepped as they come; at another they are kept and converted at the end.
// Full scale and under takes 16-bit steps; a louder sample makes the steps of the
// whole clip coarser (a power of two at a time) until it fits.
class ClipWriter {
public:
    // `frames`: how many are expected, so that the samples are allocated once.
    ClipWriter(int channels, int rate, size_t frames);
    void add(float sample);  // one side of a frame at a time, finite and within kLoudestSample
    size_t frames() const;
    std::shared_ptr<Clip> finish();

private:
    void coarser();
    int channels_, rate_;
    std::vector<int16_t> pcm_;
    std::vector<float> unconverted_;    // at another rate
    float steps_ = 1 / kFullScaleStep;  // steps per unit of sample
};

// A clip of interleaved float samples (mono or stereo) at the mixer's rate.
std::shared_ptr<Clip> makeClip(const std::vector<float>& interleaved, int channels = 2);

// Sound files come from the player's override folder too: a file, or its
// samples as read or once converted, over these caps is refused before the
// samples are allocated.
constexpr uint64_t kMaxSoundFileBytes = uint64_t(64) << 20;
constexpr size_t kMaxClipFrames =
    size_t(300) * kMixRate;  // 5 minutes, 55 MiB in the mixer's format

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
// The file's own samples, interleaved stereo at its rate (mono doubled), before
// any rounding to the mixer's steps: for measuring what a run recorded.
std::optional<std::vector<float>> loadWavFloat(const std::string& path,
                                               std::string* error = nullptr);

}  // namespace pt
