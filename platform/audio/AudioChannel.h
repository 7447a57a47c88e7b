#pragma once
// A component that plays one clip (optionally looping) plus any number of
// overlapping one-shots, through one group of a mixer.
#include <memory>

#include "platform/Component.h"
#include "platform/audio/AudioEngine.h"

namespace pt {

class AudioChannel : public ComponentOf<AudioChannel> {
public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel& other);
    ~AudioChannel() override;

    // The group this channel plays through (see AudioEngine::group).
    void setOutput(GroupId group);
    GroupId output() const { return output_; }

    void setClip(std::shared_ptr<const Clip> clip);  // stops what the channel's own clip played
    const std::shared_ptr<const Clip>& clip() const { return clip_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    void setMute(bool mute);  // silences the clip and the one-shots, ramped
    bool mute() const { return mute_; }
    void setPitch(float pitch);  // playback rate, one-shots included
    float pitch() const { return pitch_; }

    void play();  // the own clip from its start
    void stop();
    bool isPlaying() const;
    // Plays over whatever the channel plays, without touching its own clip.
    void playOneShot(std::shared_ptr<const Clip> clip);

    void onCreate() override;
    void onDestroy() override;

private:
    AudioEngine* engine() const;
    int voice_ = -1;
    GroupId output_ = kNoGroup;
    std::shared_ptr<const Clip> clip_;
    bool loop_ = false, mute_ = false;
    float pitch_ = 1.0f;
    bool playRequested_ = false;
};

}  // namespace pt
