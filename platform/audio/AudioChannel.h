#pragma once
// A component that plays one clip (optionally looping) plus any number of
// overlapping one-shots, through one group of a mixer.
//
// Settings made before the channel is in an active scene are kept and take effect
// when it gets its voice (its first activation); a play() or a one-shot asked for
// before then starts at that moment. So does one whose clip is still decoding
// (see Resources::decodeInBackground): it starts on the first frame it is ready. Deactivating the
// object does not stop the sound: only stop(), a new clip or the object's destruction do, each with
// a short fade.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioEngine.h"

namespace pt {

class AudioChannel : public ComponentOf<AudioChannel> {
public:
    AudioChannel() = default;
    // A copy has the settings and a pending play() of the original, not its sound.
    AudioChannel(const AudioChannel& other);
    ~AudioChannel() override;

    // The group this channel plays through (see AudioEngine::group).
    void setOutput(GroupId group);
    GroupId output() const { return output_; }

    void setClip(std::shared_ptr<const Clip> clip);  // stops what the channel's own clip played
    const std::shared_ptr<const Clip>& clip() const { return clip_; }
    void setLoop(bool loop);  // also for the clip already playing: off lets it run to its end
    bool loop() const { return loop_; }
    void setMute(bool mute);  // silences the clip and the one-shots, ramped; they keep time
    bool mute() const { return mute_; }
    void setPitch(float pitch);  // playback rate, one-shots included; below 0 (or NaN) is 0
    float pitch() const { return pitch_; }
    // Where the clip and its one-shots sit between the speakers, -1 left to 1
    // right (0, the middle, leaves a stereo clip as it is); glides like a level.
    void setPan(float pan);
    float pan() const { return pan_; }

    void play();  // the own clip from its start; nothing without a clip
    void stop();  // the own clip and every one-shot
    // The own clip is sounding (or asked to, before the channel or the clip is ready);
    // one-shots do not count. A one-time clip stops counting at its end.
    bool isPlaying() const;
    // Plays over whatever the channel plays, without touching its own clip.
    void playOneShot(std::shared_ptr<const Clip> clip);
    // The one-shots still sounding, oldest first.
    std::vector<std::shared_ptr<const Clip>> oneShots() const;

    void onCreate() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void release();
    AudioEngine* engine_ = nullptr;  // set with the voice
    int voice_ = -1;
    GroupId output_ = kNoGroup;
    std::shared_ptr<const Clip> clip_;
    bool loop_ = false, mute_ = false;
    float pitch_ = 1.0f;
    float pan_ = 0.0f;
    bool playRequested_ = false;
    std::vector<std::shared_ptr<const Clip>> heldOneShots_;  // until the voice and clip are ready
    void playHeld();
};

}  // namespace pt
