#pragma once
// Owns the mixers, groups and voices; render() mixes everything into stereo float.
// The sound device calls render() from its own thread; the game thread changes
// channels and parameters through short locked updates.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Clip.h"

namespace pt {

using GroupId = int;
constexpr GroupId kNoGroup = -1;

class AudioEngine {
public:
    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    AudioMixer& addMixer(std::string name);
    AudioMixer* mixer(std::string_view name);

    // A group of `owner` named `name` under `parent` (kNoGroup: the output), with
    // parameters of `owner` that scale it; each starts at 0 dB.
    GroupId addGroup(AudioMixer& owner, std::string name, GroupId parent,
                     std::vector<std::string> parameters);
    // "Mixer/Music2" style lookup; kNoGroup when absent.
    GroupId group(std::string_view mixerSlashGroup) const;

    // Mixes `frames` stereo frames into out (interleaved L R), overwriting it.
    void render(float* out, size_t frames);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace pt
