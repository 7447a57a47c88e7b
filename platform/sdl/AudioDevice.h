#pragma once
// The desktop sound device: SDL pulls AudioEngine::render from its own thread in
// small blocks (48 kHz, stereo float, 512 frames), so a change made by the game
// is heard within about two blocks. Without a device the game runs silently.
#include <cstdint>

#include "platform/audio/AudioEngine.h"

namespace pt {

class AudioDevice {
public:
    static constexpr int kBufferFrames = 512;

    explicit AudioDevice(AudioEngine& engine) : engine_(engine) {}
    ~AudioDevice();  // closes; the engine must outlive the device
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the system's default output (SDL_AUDIODRIVER picks the driver) and
    // starts it. When none can be opened, says so once in the log and returns false.
    bool open();
    void close();
    bool isOpen() const { return device_ != 0; }
    // Silences the device without closing it (the game sent to the background).
    void setPaused(bool paused);
    // Seconds between a render and the speakers: the block playing and the one behind it.
    double latency() const;

private:
    static void callback(void* self, uint8_t* stream, int bytes);
    AudioEngine& engine_;
    uint32_t device_ = 0;
    int bufferFrames_ = 0;
};

}  // namespace pt
