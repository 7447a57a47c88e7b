#include "platform/sdl/AudioDevice.h"

#include <SDL.h>

#include "platform/audio/SoftLimit.h"
#if PLUMTIK_ALSA
#include <alsa/asoundlib.h>
#endif

#include <string>

#include "platform/Log.h"
#include "platform/audio/Clip.h"

namespace pt {

namespace {
#if PLUMTIK_ALSA
// The ALSA library prints a dozen lines of its own when it finds no card; the
// game says it once, in its own line below.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

void sayNoDevice() {
    logOnce("audio:device",
            std::string("no sound device (") + SDL_GetError() + "); playing silently");
}
}  // namespace

AudioDevice::~AudioDevice() {
    close();
}

bool AudioDevice::open() {
    if (device_) return true;
#if PLUMTIK_ALSA
    snd_lib_error_set_handler(ignoreAlsaError);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sayNoDevice();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the
    // callback always gets the mixer's own format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        sayNoDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    bufferFrames_ = have.samples;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    if (!device_) return;
    // Returns only once the callback has finished, so the engine is free to go after it.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

double AudioDevice::latency() const {
    if (!device_) return 0;
    return 2.0 * bufferFrames_ / kMixRate;
}

void AudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const size_t frames = size_t(bytes) / (2 * sizeof(float));
    device->engine_.render(samples, frames);
    softLimit(samples, 2 * frames);
}

}  // namespace pt
