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
// As a parent: the output itself. As a channel's output: straight to the output,
// at full level and under no parameter.
constexpr GroupId kNoGroup = -1;

class AudioEngine {
public:
    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // A new mixer, or the one of that name if it exists already.
    AudioMixer& addMixer(std::string name);
    AudioMixer* mixer(std::string_view name);
    // Every mixer, in the order they were made.
    std::vector<AudioMixer*> mixers();

    // A group of `owner` named `name` under `parent` (kNoGroup: the output), scaled
    // by the parameters of `owner` so named; a parameter is made at 0 dB the first
    // time a group names it, and several groups may share one. A name already
    // taken in `owner` gives that group back unchanged.
    GroupId addGroup(AudioMixer& owner, std::string name, GroupId parent,
                     std::vector<std::string> parameters);
    // "Mixer/Music2" style lookup; kNoGroup when absent.
    GroupId group(std::string_view mixerSlashGroup) const;

    // Mixes `frames` stereo frames into out (interleaved L R), overwriting it.
    // Allocates nothing; holds the engine's lock for the call.
    void render(float* out, size_t frames);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace pt
