/*
 * Keeps a channel's settings and pending sounds on the game thread and forwards them to a voice in
 * the engine. Each setter stores its value first and passes it on only if there is a voice; a
 * start made later carries the stored values along. Starts that come too early are held, then
 * retried on creation and on every update until voice and clip are ready.
 */
#include "platform/audio/AudioChannel.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/audio/AudioEngineImpl.h"

namespace pt {

namespace {
// Far beyond any musical use; keeps a wild value from racing through a clip.
constexpr float kMaxPitch = 16.0f;
constexpr size_t kMaxHeldOneShots = 16;
}  // namespace

// The voice, the engine and the held one-shots are left at their defaults: two channels sharing a
// voice would remove it from under each other.
AudioChannel::AudioChannel(const AudioChannel& other)
    : ComponentOf<AudioChannel>(other),
      output_(other.output_),
      clip_(other.clip_),
      loop_(other.loop_),
      mute_(other.mute_),
      pitch_(other.pitch_),
      pan_(other.pan_),
      playRequested_(other.playRequested_) {}

// onDestroy() may have released the voice already; release() does nothing the second time.
AudioChannel::~AudioChannel() {
    release();
}

void AudioChannel::onCreate() {
    Scene* s = scene();
    if (!s) return;
    engine_ = &s->audio();
    voice_ = engine_->impl().addVoice();
    playHeld();
}

void AudioChannel::update(float) {
    if (playRequested_ || !heldOneShots_.empty()) playHeld();
}

void AudioChannel::playHeld() {
    if (playRequested_) play();
    // Moved out before the loop, since playOneShot() puts a clip that is still decoding back into
    // heldOneShots_.
    auto held = std::move(heldOneShots_);
    heldOneShots_.clear();
    for (auto& clip : held) playOneShot(std::move(clip));
}

void AudioChannel::onDestroy() {
    release();
}

void AudioChannel::release() {
    if (voice_ >= 0 && engine_) engine_->impl().removeVoice(voice_);
    voice_ = -1;
    engine_ = nullptr;
}

void AudioChannel::setOutput(GroupId group) {
    output_ = group;
    if (voice_ >= 0) engine_->impl().setGroup(voice_, group);
}

void AudioChannel::setClip(std::shared_ptr<const Clip> clip) {
    clip_ = std::move(clip);
    playRequested_ = false;
    if (voice_ >= 0) engine_->impl().stopMain(voice_);
}

void AudioChannel::setLoop(bool loop) {
    loop_ = loop;
    if (voice_ >= 0) engine_->impl().setLoop(voice_, loop);
}

void AudioChannel::setMute(bool mute) {
    mute_ = mute;
    if (voice_ >= 0) engine_->impl().setMuted(voice_, mute);
}

void AudioChannel::setPitch(float pitch) {
    // NaN fails the comparison and becomes 0; 20 becomes 16.
    pitch_ = pitch > 0 ? std::min(pitch, kMaxPitch) : 0.0f;
    if (voice_ >= 0) engine_->impl().setPitch(voice_, pitch_);
}

void AudioChannel::setPan(float pan) {
    pan_ = pan >= -1 ? std::min(pan, 1.0f) : pan < -1 ? -1.0f : 0.0f;  // NaN is the middle
    if (voice_ >= 0) engine_->impl().setPan(voice_, pan_);
}

void AudioChannel::play() {
    if (voice_ < 0 || (clip_ && !clip_->ready())) {
        playRequested_ = true;
        return;
    }
    playRequested_ = false;
    // With no clip this still fades out what the own clip was playing.
    engine_->impl().playMain(voice_, {clip_, output_, loop_, mute_, pitch_, pan_});
}

void AudioChannel::stop() {
    playRequested_ = false;
    heldOneShots_.clear();
    if (voice_ >= 0) engine_->impl().stopAll(voice_);
}

bool AudioChannel::isPlaying() const {
    // A held play counts while its clip decodes, but not without a clip or with an empty one,
    // which would never sound.
    if (playRequested_) return clip_ && (!clip_->ready() || clip_->frames() > 0);
    return voice_ >= 0 && engine_->impl().mainPlaying(voice_);
}

void AudioChannel::playOneShot(std::shared_ptr<const Clip> clip) {
    if (!clip) return;
    if (voice_ < 0 || !clip->ready()) {
        // A channel that never starts must not gather sounds without end.
        if (heldOneShots_.size() == kMaxHeldOneShots) heldOneShots_.erase(heldOneShots_.begin());
        heldOneShots_.push_back(std::move(clip));
    } else
        engine_->impl().playOneShot(voice_, {std::move(clip), output_, false, mute_, pitch_, pan_});
}

std::vector<std::shared_ptr<const Clip>> AudioChannel::oneShots() const {
    if (voice_ < 0) return {};
    return engine_->impl().oneShots(voice_);
}

}  // namespace pt
