#pragma once
// The engine's state, shared by the engine, its mixers and the channels. Every
// member is guarded by `mutex`: the game thread takes it for short updates, the
// sound device's thread for one render call. Clips are held by shared pointers
// that only the game thread ever resets, so no clip is freed on the device thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioEngine.h"

namespace pt {

// Level changes and mutes glide over 10 ms; starts and stops over 5 ms, short
// enough to keep a percussive attack and long enough not to click.
constexpr uint32_t kGainRampFrames = kMixRate / 100;
constexpr uint32_t kEdgeRampFrames = kMixRate / 200;
// Positions and rates are fixed point with 32 fraction bits: exact, and cheap
// to step without a float-to-integer conversion per frame.
constexpr uint64_t kUnitRate = uint64_t(1) << 32;
uint64_t pitchToRate(float pitch);
// More sounds than this at once is a fault of the caller; later one-shots are dropped.
constexpr size_t kMaxPlayers = 256;

using VoiceId = int;

// A pair of gains, one per side.
struct Sides {
    float left = 0, right = 0;
    bool operator==(const Sides&) const = default;
};
// Constant power: the two sides' gains squared sum to 2 at every place, so the
// middle (0) is 1 and 1, and a mono sum hears a panned sound as loud.
Sides panGains(float pan);

struct Parameter {
    int mixer;
    std::string name;
    float dB = 0;
    float gain = 1;
};

struct Group {
    int mixer;
    std::string name;
    GroupId parent;
    std::vector<int> parameters;
};

// One playback of one clip: a channel's own clip, a one-shot, or the fading tail
// of either. It carries copies of its channel's settings so that a tail outlives
// the channel that started it.
struct Player {
    std::shared_ptr<const Clip> clip;
    const int16_t* data = nullptr;
    size_t frames = 0;
    int channels = 2;
    float scale = kFullScaleStep;  // the clip's
    uint32_t serial = 0;
    VoiceId owner = -1;
    bool isMain = false;
    bool active = false;
    bool stopping = false;
    bool fresh = true;
    bool loop = false;
    bool muted = false;
    GroupId group = kNoGroup;
    uint64_t rate = kUnitRate;  // frames of the clip per output frame
    size_t index = 0;
    uint32_t frac = 0;
    Sides pan{1, 1};  // the channel's place between the speakers
    Sides gain, target, step;
    uint32_t rampLeft = 0;
};

// What a channel hands over when it starts a sound.
struct PlayRequest {
    std::shared_ptr<const Clip> clip;
    GroupId group = kNoGroup;
    bool loop = false;
    bool muted = false;
    float pitch = 1.0f;
    float pan = 0.0f;
};

struct Voice {
    bool used = false;
    int main = -1;  // player slot of the own clip
    uint32_t mainSerial = 0;
};

struct AudioEngine::Impl {
    std::mutex mutex;
    std::vector<std::unique_ptr<AudioMixer>> mixers;
    std::vector<Parameter> parameters;
    std::vector<Group> groups;
    std::vector<float> groupGain;  // sized with the groups, filled by each render
    std::vector<Player> players;
    std::vector<Voice> voices;
    uint32_t nextSerial = 1;

    // All of these take the lock themselves.
    VoiceId addVoice();
    void removeVoice(VoiceId v);
    void playMain(VoiceId v, PlayRequest request);
    void stopMain(VoiceId v);
    void stopAll(VoiceId v);
    void playOneShot(VoiceId v, PlayRequest request);
    void setLoop(VoiceId v, bool loop);
    void setMuted(VoiceId v, bool muted);
    void setPitch(VoiceId v, float pitch);
    void setPan(VoiceId v, float pan);
    void setGroup(VoiceId v, GroupId group);
    bool mainPlaying(VoiceId v);
    std::vector<std::shared_ptr<const Clip>> oneShots(VoiceId v);

    // Locked already.
    int findParameter(int mixer, std::string_view name) const;
    void mix(float* out, size_t frames);

private:
    int acquirePlayer(VoiceId v, PlayRequest&& request, bool isMain);
    void fadeOut(Player& p);
    template <class F>
    void forVoice(VoiceId v, F&& f) {
        if (!validVoice(v)) return;
        for (Player& p : players)
            if (p.active && p.owner == v) f(p);
    }
    bool validVoice(VoiceId v) const {
        return v >= 0 && size_t(v) < voices.size() && voices[v].used;
    }
};

// -80 dB and below is silence; the top is capped so a stray value cannot blow the output.
float decibelsToGain(float dB);

}  // namespace pt
