// The table's full load, mixed offline in the sound device's block size: the
// stage, two music channels, six figurines (each panned to its place) and two
// effect channels playing, with sixteen one-shots over them. realtime_x:
// seconds of sound mixed per CPU second. The same load through two other mixers
// keeps our mixer's lead honest: OpenAL Soft's loopback device (its sources play
// as they are, unpanned, so that peer does less than we do) and SDL2_mixer (no
// pitch control: the pitched sounds are converted to their pitch beforehand).
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioEngineImpl.h"
#include "platform/audio/Resample.h"
#include "platform/sdl/AudioDevice.h"
#include "scene/MixerLayout.h"

namespace {

constexpr double kSecondsPerIteration = 2.0;
constexpr size_t kBlock = pt::AudioDevice::kBufferFrames;
constexpr float kMasterDb = -6;

// Noise: no two neighbouring samples alike, nothing the mixer could shortcut.
std::shared_ptr<const pt::Clip> noise(double seconds, uint32_t seed) {
    std::vector<float> samples(size_t(seconds * pt::kMixRate) * 2);
    for (float& s : samples) {
        seed = seed * 1664525u + 1013904223u;
        s = float(int32_t(seed)) / 2147483648.0f * 0.25f;
    }
    return pt::makeClip(samples);
}

// One sound of the load: where it plays, its group's level, its pitch and its pan.
struct Voice {
    std::string_view group;
    const char* parameter;
    float levelDb;
    float pitch;
    std::shared_ptr<const pt::Clip> clip;
    float pan = 0;

    float linearGain() const { return std::pow(10.0f, (kMasterDb + levelDb) / 20.0f); }
};

// Levels as a player leaves them: nothing at full scale.
struct Load {
    std::vector<Voice> loops, oneShots;

    Load() {
        loops = {{kGroupStage, "Bvol", -6, 1, noise(20, 1)},
                 {kGroupMusic1, "Cvol", -6, 1, noise(30, 2)},
                 {kGroupMusic2, "Cvol2", -6, 1, noise(30, 3)}};
        const char* places[] = {"D1vol", "D2vol", "D3vol", "D4vol", "D5vol", "D6vol"};
        const float pans[] = {-0.6f,  0.0f,  0.6f,
                              -0.55f, 0.05f, 0.5f};  // the basic stage's two rows
        for (size_t i = 0; i < kGroupFigurine.size(); ++i)
            loops.push_back({kGroupFigurine[i], places[i], i == 2 ? -6.0f : 0.0f, 1,
                             noise(4, uint32_t(10 + i)), pans[i]});
        loops.push_back({kGroupEffects, "SEVol", -6, 1, noise(1, 20)});
        loops.push_back({kGroupEffects, "SEVol", -6, 1.25f, noise(1, 21)});  // the coin channel

        // Sixteen that last the whole iteration: eight effects, four coins, four figurines.
        auto shot = noise(2.0, 99), pitchedShot = noise(2.5, 98);
        for (int i = 0; i < 8; ++i) oneShots.push_back({kGroupEffects, "SEVol", -6, 1, shot});
        for (int i = 0; i < 4; ++i)
            oneShots.push_back({kGroupEffects, "SEVol", -6, 1.25f, pitchedShot});
        for (size_t i = 0; i < 4; ++i)
            oneShots.push_back(loops[3 + i]), oneShots.back().clip = shot;
    }
};

// Our engine: a channel per loop, the one-shots fired on the channels of their group.
class EngineTable {
public:
    explicit EngineTable(const Load& load) {
        buildGameMixers(scene.audio());
        scene.start();
        auto* mixer = scene.audio().mixer(kMainMixer);
        mixer->setFloat("MasterVol", kMasterDb);
        for (const Voice& v : load.loops) {
            mixer->setFloat(v.parameter, v.levelDb);
            auto* c = scene.root().addChild(std::string(v.group))->add<pt::AudioChannel>();
            c->setOutput(scene.audio().group(v.group));
            c->setClip(v.clip);
            c->setLoop(true);
            c->setPitch(v.pitch);
            c->setPan(v.pan);
            c->play();
            channels.push_back(c);
        }
        for (const Voice& v : load.oneShots) oneShots.push_back({channelFor(v), v.clip});
    }

    void fireOneShots() {
        for (auto& [channel, clip] : oneShots) channel->playOneShot(clip);
    }
    void render(float* out, size_t frames) { scene.audio().render(out, frames); }

private:
    pt::Scene scene;
    std::vector<pt::AudioChannel*> channels;
    std::vector<std::pair<pt::AudioChannel*, std::shared_ptr<const pt::Clip>>> oneShots;

    // A one-shot takes its channel's pitch, so it goes to a channel of its group and pitch.
    pt::AudioChannel* channelFor(const Voice& v) {
        for (pt::AudioChannel* c : channels)
            if (c->object()->name == v.group && c->pitch() == v.pitch) return c;
        return channels.front();
    }
};

// The same work through OpenAL Soft: every voice a source with its gain and pitch,
// stereo float buffers played as they are (no panning), rendered offline.
class OpenAlTable {
public:
    explicit OpenAlTable(const Load& load) {
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        if (!device) return;
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     pt::kMixRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_MONO_SOURCES,
                                     0,
                                     ALC_STEREO_SOURCES,
                                     64,
                                     0};
        if (!alcIsRenderFormatSupportedSOFT(device, pt::kMixRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
            return;
        context = alcCreateContext(device, attributes);
        if (!context) return;
        alcMakeContextCurrent(context);
        for (const Voice& v : load.loops) alSourcePlay(source(v, true));
        for (const Voice& v : load.oneShots) oneShots.push_back(source(v, false));
        ok = alGetError() == AL_NO_ERROR;
    }
    ~OpenAlTable() {
        for (ALuint s : sources) alDeleteSources(1, &s);
        for (ALuint b : buffers) alDeleteBuffers(1, &b);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
    bool ready() const { return ok; }

    void fireOneShots() {
        for (ALuint s : oneShots) alSourceRewind(s), alSourcePlay(s);
    }
    void render(float* out, size_t frames) { alcRenderSamplesSOFT(device, out, ALCsizei(frames)); }

private:
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool ok = false;
    std::vector<ALuint> buffers, sources, oneShots;

    ALuint source(const Voice& v, bool loop) {
        ALuint buffer = 0, s = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, v.clip->pcm.data(), ALsizei(v.clip->bytes()),
                     pt::kMixRate);
        buffers.push_back(buffer);
        alGenSources(1, &s);
        sources.push_back(s);
        alSourcei(s, AL_BUFFER, ALint(buffer));
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcei(s, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(s, AL_GAIN, v.linearGain());
        alSourcef(s, AL_PITCH, v.pitch);
        return s;
    }
};

// The same work through SDL2_mixer: a channel per voice at its volume, the
// figurines panned (Mix_SetPanning), float stereo in the device's block size.
// SDL2_mixer mixes on SDL's audio thread only: the disk driver, writing to
// /dev/null without waiting, runs that thread flat out, and a post-mix hook
// counts the frames, takes the thread's CPU time and holds the thread between
// iterations. The hook holds SDL's lock, so every call to the mixer is made on
// that thread too. The time of the thread with nothing playing (its loop, the
// write) is taken off: the peer is charged for its mixing only.
class SdlMixerTable {
public:
    explicit SdlMixerTable(const Load& load) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
        SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudioDevice(pt::kMixRate, AUDIO_F32SYS, 2, int(kBlock), nullptr, 0) != 0)
            return;
        open = true;
        std::vector<std::pair<const Voice*, Mix_Chunk*>> loops;
        for (const Voice& v : load.loops) loops.push_back({&v, chunk(v)});
        for (const Voice& v : load.oneShots) oneShots.push_back({&v, chunk(v)});
        Mix_SetPostMix(postMix, this);
        run(0, [&] {
            Mix_AllocateChannels(int(loops.size() + oneShots.size()));
            int channel = 0;
            for (auto& [voice, c] : loops) setUp(*voice, channel++);
            for (auto& [voice, c] : oneShots) setUp(*voice, channel++);
        });
        const size_t idleFrames = pt::kMixRate / 2;
        idleSecondsPerFrame = run(idleFrames, nullptr) / double(idleFrames);
        run(0, [&] {
            for (size_t c = 0; c < loops.size(); ++c) Mix_PlayChannel(int(c), loops[c].second, -1);
            ok = Mix_Playing(-1) == int(loops.size());
        });
        firstOneShot = int(loops.size());
    }
    ~SdlMixerTable() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (open) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
        }
        chunks.clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool ready() const { return ok; }

    // One iteration's sound, the one-shots fired at its start; the CPU seconds its mixing took.
    double mixIteration(size_t frames) {
        const double seconds = run(frames, [&] {
            for (size_t i = 0; i < oneShots.size(); ++i)
                Mix_PlayChannel(firstOneShot + int(i), oneShots[i].second, 0);
        });
        return std::max(0.0, seconds - idleSecondsPerFrame * double(frames));
    }

private:
    struct Freer {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    bool open = false, ok = false;
    std::vector<std::vector<float>> samples;
    std::vector<std::unique_ptr<Mix_Chunk, Freer>> chunks;
    std::vector<std::pair<const Voice*, Mix_Chunk*>> oneShots;
    int firstOneShot = 0;
    double idleSecondsPerFrame = 0;

    // Shared with SDL's thread.
    std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> job;
    size_t wanted = 0, mixed = 0;
    bool running = false, stopping = false;
    double cpuSeconds = 0;

    static double threadSeconds() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
    }

    Mix_Chunk* chunk(const Voice& v) {
        // No pitch control: the sound converted to its pitch once, here.
        std::vector<float> s = v.clip->stereo();
        if (v.pitch != 1)
            s = pt::resample(s, 2, int(std::lround(v.pitch * pt::kMixRate)), pt::kMixRate);
        samples.push_back(std::move(s));
        chunks.emplace_back(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.back().data()),
                                              Uint32(samples.back().size() * sizeof(float))));
        return chunks.back().get();
    }
    static void setUp(const Voice& v, int channel) {
        Mix_Volume(channel, int(std::lround(MIX_MAX_VOLUME * std::min(1.0f, v.linearGain()))));
        if (v.pan == 0) return;
        const pt::Sides g = pt::panGains(v.pan);
        const float loudest = std::max(g.left, g.right);
        Mix_SetPanning(channel, Uint8(std::lround(255 * g.left / loudest)),
                       Uint8(std::lround(255 * g.right / loudest)));
    }

    // Has SDL's thread run `then` and mix `frames` more, and waits for it; the
    // thread's CPU seconds for both.
    double run(size_t frames, std::function<void()> then) {
        std::unique_lock lock(mutex);
        wanted = frames;
        mixed = 0;
        job = std::move(then);
        running = true;
        wake.notify_all();
        wake.wait(lock, [&] { return !running; });
        return cpuSeconds;
    }

    static void postMix(void* self, Uint8*, int bytes) {
        auto& t = *static_cast<SdlMixerTable*>(self);
        std::unique_lock lock(t.mutex);
        if (t.stopping) return;
        if (t.running && !t.job) {
            t.mixed += size_t(bytes) / (2 * sizeof(float));
            if (t.mixed < t.wanted) return;
            t.cpuSeconds = threadSeconds() - t.cpuSeconds;
            t.running = false;
            t.wake.notify_all();
        }
        t.wake.wait(lock, [&] { return t.running || t.stopping; });
        if (t.stopping) return;
        t.cpuSeconds = threadSeconds();
        if (t.job) std::exchange(t.job, nullptr)();
    }
};

// Holds this thread, and the threads it starts meanwhile, to the processor it is on.
class OneProcessor {
public:
    OneProcessor() {
        if (sched_getaffinity(0, sizeof before_, &before_) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        held_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneProcessor() {
        if (held_) sched_setaffinity(0, sizeof before_, &before_);
    }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

private:
    cpu_set_t before_;
    bool held_ = false;
};

// One iteration's sound, in the device's block size; returns the CPU seconds it took.
template <class Table>
double mixIteration(Table& table, std::vector<float>& out) {
    const size_t frames = size_t(kSecondsPerIteration * pt::kMixRate);
    const std::clock_t start = std::clock();
    table.fireOneShots();
    for (size_t done = 0; done < frames; done += kBlock) {
        table.render(out.data(), std::min(kBlock, frames - done));
        benchmark::DoNotOptimize(out.data());
    }
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_FullTable(benchmark::State& state) {
    Load load;
    EngineTable table(load);
    std::vector<float> out(kBlock * 2);
    for (auto _ : state) mixIteration(table, out);
    state.counters["realtime_x"] = benchmark::Counter(
        double(state.iterations()) * kSecondsPerIteration, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullTable)->Unit(benchmark::kMillisecond);

// Both mixers on the same load in one run, alternating so that both see the same machine.
void BM_FullTableAgainstOpenAlSoft(benchmark::State& state) {
    Load load;
    EngineTable ours(load);
    OpenAlTable peer(load);
    if (!peer.ready()) {
        state.SkipWithError("OpenAL Soft's loopback device could not be opened");
        return;
    }
    std::vector<float> out(kBlock * 2);
    // A peer that mixes silence would win for the wrong reason.
    peer.render(out.data(), kBlock);
    if (std::all_of(out.begin(), out.end(), [](float s) { return s == 0; })) {
        state.SkipWithError("OpenAL Soft mixed silence");
        return;
    }
    double oursSeconds = 0, peerSeconds = 0;
    for (auto _ : state) {
        oursSeconds += mixIteration(ours, out);
        peerSeconds += mixIteration(peer, out);
    }
    const double mixed = double(state.iterations()) * kSecondsPerIteration;
    state.counters["realtime_x"] = mixed / oursSeconds;
    state.counters["openal_realtime_x"] = mixed / peerSeconds;
    state.counters["ratio"] = peerSeconds / oursSeconds;
}
BENCHMARK(BM_FullTableAgainstOpenAlSoft)->Unit(benchmark::kMillisecond);

// The same against SDL2_mixer, which has no pitch control: its pitched sounds
// are converted to their pitch beforehand, so it is spared that work.
void BM_FullTableAgainstSdlMixer(benchmark::State& state) {
    // SDL's thread and this one take turns; on processors of their own each would start
    // its turn on one just idle for the other's, which a virtual machine's host may have
    // cooled or lent out meanwhile (our shorter turns the more: 7.2x instead of 9.5x here).
    // One processor for both, as the OpenAL comparison has on its one thread.
    OneProcessor pinned;
    Load load;
    EngineTable ours(load);
    SdlMixerTable peer(load);
    if (!peer.ready()) {
        state.SkipWithError(
            (std::string("SDL2_mixer could not play the table: ") + Mix_GetError()).c_str());
        return;
    }
    std::vector<float> out(kBlock * 2);
    const size_t frames = size_t(kSecondsPerIteration * pt::kMixRate);
    double oursSeconds = 0, peerSeconds = 0;
    for (auto _ : state) {
        oursSeconds += mixIteration(ours, out);
        peerSeconds += peer.mixIteration(frames);
    }
    const double mixed = double(state.iterations()) * kSecondsPerIteration;
    state.counters["realtime_x"] = mixed / oursSeconds;
    state.counters["sdl_mixer_realtime_x"] = mixed / peerSeconds;
    state.counters["ratio"] = peerSeconds / oursSeconds;
    state.SetLabel(
        "SDL2_mixer has no pitch control: its pitched sounds were converted to their pitch "
        "beforehand");
}
BENCHMARK(BM_FullTableAgainstSdlMixer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
