/*
 * Mixes the sounds of all voices into one stereo stream, each scaled by its group's gain. The game
 * thread starts and changes sounds through voice ids; each sound is a player in a fixed-capacity
 * array, tied to its voice by owner. Stopping only marks a player to fade, so old and new sounds
 * overlap for a moment. Every access to this state happens under the one mutex, which render()
 * holds for its whole call, so the work done under it elsewhere should stay short.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Log.h"
#include "platform/audio/AudioEngineImpl.h"
#include "platform/audio/PlayerMix.h"

namespace pt {

namespace {
// A render of the device's 512 frames, or of a headless frame's 800, in one go
// (each player's loops set up once), and small enough (8 KB) that the output
// stays in the first-level cache while every player adds into it.
constexpr size_t kBlockFrames = 1024;
}  // namespace

// Twenty decibels are a factor of ten: -20 dB gives 0.1.
float decibelsToGain(float dB) {
    if (!(dB > kSilentDb)) return 0.0f;  // NaN is silence too
    return std::pow(10.0f, std::min(dB, kLoudestDb) / 20.0f);
}

Sides panGains(float pan) {
    // In double, so the middle comes out exactly 1 and 1.
    const double angle = (std::clamp(double(pan), -1.0, 1.0) + 1.0) * std::numbers::pi / 4;
    return {float(std::numbers::sqrt2 * std::cos(angle)),
            float(std::numbers::sqrt2 * std::sin(angle))};
}

// Pitch 1 gives 2^32, one clip frame per output frame; 0.5 gives 2^31. The pitch must be finite
// and not negative, which AudioChannel::setPitch() sees to.
uint64_t pitchToRate(float pitch) {
    return uint64_t(std::llround(double(pitch) * double(kUnitRate)));
}

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {
    // Room for every player up front, so starting a sound never reallocates the array while the
    // device thread waits for the lock.
    impl_->players.reserve(kMaxPlayers);
}

AudioEngine::~AudioEngine() = default;

AudioMixer& AudioEngine::addMixer(std::string name) {
    std::lock_guard lock(impl_->mutex);
    for (auto& m : impl_->mixers)
        if (m->name() == name) return *m;
    const int index = int(impl_->mixers.size());
    // Held by pointer, so the references handed out stay valid as the vector grows. The index is
    // how groups and parameters name their mixer.
    impl_->mixers.emplace_back(new AudioMixer(*this, std::move(name), index));
    return *impl_->mixers.back();
}

AudioMixer* AudioEngine::mixer(std::string_view name) {
    std::lock_guard lock(impl_->mutex);
    for (auto& m : impl_->mixers)
        if (m->name() == name) return m.get();
    return nullptr;
}

std::vector<AudioMixer*> AudioEngine::mixers() {
    std::lock_guard lock(impl_->mutex);
    std::vector<AudioMixer*> all;
    for (auto& m : impl_->mixers) all.push_back(m.get());
    return all;
}

GroupId AudioEngine::addGroup(AudioMixer& owner, std::string name, GroupId parent,
                              std::vector<std::string> parameters) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    for (size_t g = 0; g < s.groups.size(); ++g)
        if (s.groups[g].mixer == owner.index_ && s.groups[g].name == name) return GroupId(g);
    // Parents come before their children, so one pass in id order computes every gain.
    if (parent < 0 || size_t(parent) >= s.groups.size()) parent = kNoGroup;
    Group group{owner.index_, std::move(name), parent, {}};
    for (auto& p : parameters) {
        // Parameters are kept as indices, because the vector may move its elements when it grows.
        // A name is looked up within its own mixer only, so two mixers can each have a parameter
        // of the same name.
        int index = s.findParameter(owner.index_, p);
        if (index < 0) {
            index = int(s.parameters.size());
            s.parameters.push_back({owner.index_, std::move(p)});
        }
        group.parameters.push_back(index);
    }
    s.groups.push_back(std::move(group));
    // Sized here so that mix() has nothing to allocate; the value is filled in by the next render
    // before it is read.
    s.groupGain.resize(s.groups.size());
    return GroupId(s.groups.size() - 1);
}

// Splits at the first slash, so any later one belongs to the group's name. Parent groups are not
// part of the path.
GroupId AudioEngine::group(std::string_view mixerSlashGroup) const {
    const size_t slash = mixerSlashGroup.find('/');
    if (slash == std::string_view::npos) return kNoGroup;
    const std::string_view mixerName = mixerSlashGroup.substr(0, slash);
    const std::string_view groupName = mixerSlashGroup.substr(slash + 1);
    std::lock_guard lock(impl_->mutex);
    for (size_t g = 0; g < impl_->groups.size(); ++g) {
        const Group& group = impl_->groups[g];
        if (group.name == groupName && impl_->mixers[group.mixer]->name() == mixerName)
            return GroupId(g);
    }
    return kNoGroup;
}

void AudioEngine::render(float* out, size_t frames) {
    std::lock_guard lock(impl_->mutex);
    impl_->mix(out, frames);
}

int AudioEngine::Impl::findParameter(int mixer, std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].mixer == mixer && parameters[i].name == name) return int(i);
    return -1;
}

void AudioEngine::Impl::mix(float* out, size_t frames) {
    // Parents have lower ids, so a parent's gain is ready when its child needs it: a parent at 0.5
    // and a parameter at 0.5 give the child 0.25.
    for (size_t g = 0; g < groups.size(); ++g) {
        float gain = groups[g].parent == kNoGroup ? 1.0f : groupGain[groups[g].parent];
        for (int p : groups[g].parameters) gain *= parameters[p].gain;
        groupGain[g] = gain;
    }
    std::fill(out, out + 2 * frames, 0.0f);
    // 2500 frames go in blocks of 1024, 1024 and 452; a sample offset is twice the frame offset.
    for (size_t start = 0; start < frames; start += kBlockFrames) {
        const size_t n = std::min(kBlockFrames, frames - start);
        float* block = out + 2 * start;
        Player* steady[kSteadyAtOnce];
        size_t count = 0;
        for (Player& p : players) {
            if (!p.active) continue;
            const bool routed = p.group >= 0 && size_t(p.group) < groups.size();
            const float level = routed ? groupGain[p.group] : 1.0f;
            // Every active player is aimed at its level before it is sorted: steady ones are
            // gathered and mixed several at a time, the others go singly. Both ways add into the
            // block, so the order does not matter to the mix.
            aimPlayer(p, level);
            if (!steadyPlayer(p, n)) {
                mixPlayer(p, block, n, level);
                continue;
            }
            steady[count++] = &p;
            if (count == kSteadyAtOnce) mixSteady(steady, count, block, n), count = 0;
        }
        // The last batch is usually not full and still has to be mixed before the next block.
        if (count) mixSteady(steady, count, block, n);
    }
}

VoiceId AudioEngine::Impl::addVoice() {
    std::lock_guard lock(mutex);
    // Ids of removed voices are used again; this is why removeVoice() takes the fading tails off
    // their owner.
    for (size_t v = 0; v < voices.size(); ++v)
        if (!voices[v].used) {
            voices[v] = Voice{true};
            return VoiceId(v);
        }
    voices.push_back(Voice{true});
    return VoiceId(voices.size() - 1);
}

void AudioEngine::Impl::removeVoice(VoiceId v) {
    std::lock_guard lock(mutex);
    if (!validVoice(v)) return;
    // Has to come before the voice is reset, since forVoice() skips a voice that is not in use.
    forVoice(v, [&](Player& p) {
        fadeOut(p);
        p.owner = -1;  // a tail with no channel: nothing reaches it any more
    });
    voices[v] = Voice{};
}

// The player stays active and keeps its slot while it fades. No longer being main, it is passed
// over by setLoop() and by the next playMain() or stopMain().
void AudioEngine::Impl::fadeOut(Player& p) {
    p.stopping = true;
    p.isMain = false;
}

// Takes the first idle slot, or adds one while there are fewer than kMaxPlayers; returns -1 when
// all are busy. The caller holds the lock and has checked that the clip exists and has frames.
int AudioEngine::Impl::acquirePlayer(VoiceId v, PlayRequest&& request, bool isMain) {
    size_t slot = 0;
    while (slot < players.size() && players[slot].active) ++slot;
    if (slot == kMaxPlayers) {
        logOnce("audio:players", "too many sounds at once; some are not played");
        return -1;
    }
    if (slot == players.size()) players.emplace_back();
    Player& p = players[slot];
    p = Player{};  // the finished clip this slot held is let go here, on the game thread
    // A bare pointer into the clip, valid because p.clip keeps the clip alive. These reads must
    // precede the move of request.clip below.
    p.data = request.clip->pcm.data();
    p.frames = request.clip->frames();
    p.channels = request.clip->channels;
    p.scale = request.clip->scale;
    p.clip = std::move(request.clip);
    // Tells apart two sounds that use the same slot one after the other, and orders sounds by age.
    p.serial = nextSerial++;
    p.owner = v;
    p.isMain = isMain;
    p.active = true;
    p.loop = request.loop;
    p.muted = request.muted;
    p.group = request.group;
    p.rate = pitchToRate(request.pitch);
    p.pan = panGains(request.pan);
    return int(slot);
}

void AudioEngine::Impl::playMain(VoiceId v, PlayRequest request) {
    std::lock_guard lock(mutex);
    if (!validVoice(v)) return;
    forVoice(v, [&](Player& p) {
        if (p.isMain) fadeOut(p);
    });
    // Forgotten before the new start, so an empty clip or a full player array leaves the voice
    // with no main sound.
    voices[v].main = -1;
    if (!request.clip || request.clip->frames() == 0) return;
    const int slot = acquirePlayer(v, std::move(request), true);
    if (slot < 0) return;
    voices[v].main = slot;
    voices[v].mainSerial = players[slot].serial;
}

void AudioEngine::Impl::stopMain(VoiceId v) {
    std::lock_guard lock(mutex);
    if (!validVoice(v)) return;
    forVoice(v, [&](Player& p) {
        if (p.isMain) fadeOut(p);
    });
    voices[v].main = -1;
}

void AudioEngine::Impl::stopAll(VoiceId v) {
    std::lock_guard lock(mutex);
    if (!validVoice(v)) return;
    forVoice(v, [&](Player& p) { fadeOut(p); });
    voices[v].main = -1;
}

void AudioEngine::Impl::playOneShot(VoiceId v, PlayRequest request) {
    std::lock_guard lock(mutex);
    if (!validVoice(v) || !request.clip || request.clip->frames() == 0) return;
    // A one-shot has no later handle to end a loop by, so it always runs once.
    request.loop = false;
    acquirePlayer(v, std::move(request), false);
}

void AudioEngine::Impl::setLoop(VoiceId v, bool loop) {
    std::lock_guard lock(mutex);
    forVoice(v, [&](Player& p) {
        if (p.isMain) p.loop = loop;
    });
}

void AudioEngine::Impl::setMuted(VoiceId v, bool muted) {
    std::lock_guard lock(mutex);
    // Reaches one-shots and fading tails too, as do pitch, pan and group; only the loop is kept to
    // the main sound.
    forVoice(v, [&](Player& p) { p.muted = muted; });
}

void AudioEngine::Impl::setPitch(VoiceId v, float pitch) {
    std::lock_guard lock(mutex);
    const uint64_t rate = pitchToRate(pitch);
    forVoice(v, [&](Player& p) { p.rate = rate; });
}

void AudioEngine::Impl::setPan(VoiceId v, float pan) {
    std::lock_guard lock(mutex);
    const Sides gains = panGains(pan);
    forVoice(v, [&](Player& p) { p.pan = gains; });
}

void AudioEngine::Impl::setGroup(VoiceId v, GroupId group) {
    std::lock_guard lock(mutex);
    forVoice(v, [&](Player& p) { p.group = group; });
}

bool AudioEngine::Impl::mainPlaying(VoiceId v) {
    std::lock_guard lock(mutex);
    if (!validVoice(v) || voices[v].main < 0) return false;
    const Player& p = players[voices[v].main];
    // The slot may have passed to another sound: if the main had serial 7 and a one-shot with
    // serial 8 now sits there, the numbers differ and the answer is false.
    return p.active && p.serial == voices[v].mainSerial && !p.stopping;
}

std::vector<std::shared_ptr<const Clip>> AudioEngine::Impl::oneShots(VoiceId v) {
    std::lock_guard lock(mutex);
    std::vector<std::pair<uint32_t, std::shared_ptr<const Clip>>> sounding;
    forVoice(v, [&](Player& p) {
        if (!p.isMain && !p.stopping) sounding.emplace_back(p.serial, p.clip);
    });
    // Slots are reused, so their order says nothing about age; the serials do.
    std::sort(sounding.begin(), sounding.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<const Clip>> clips;
    for (auto& s : sounding) clips.push_back(std::move(s.second));
    return clips;
}

}  // namespace pt
