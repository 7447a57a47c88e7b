// The table's full load, mixed offline in the sound device's block size: the
// stage, two music channels, six figurines and two effect channels playing, with
// sixteen one-shots over them. realtime_x: seconds of sound mixed per CPU second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/audio/AudioChannel.h"
#include "platform/sdl/AudioDevice.h"
#include "scene/MixerLayout.h"

namespace {

constexpr double kSecondsPerIteration = 2.0;

// Noise: no two neighbouring samples alike, nothing the mixer could shortcut.
std::shared_ptr<const pt::Clip> noise(double seconds, uint32_t seed) {
    auto clip = std::make_shared<pt::Clip>();
    clip->samples.resize(size_t(seconds * pt::kMixRate) * 2);
    for (float& s : clip->samples) {
        seed = seed * 1664525u + 1013904223u;
        s = float(int32_t(seed)) / 2147483648.0f * 0.25f;
    }
    return clip;
}

struct FullTable {
    pt::Scene scene;
    std::vector<pt::AudioChannel*> effects, figurines;
    std::shared_ptr<const pt::Clip> shot = noise(2.0, 99), pitchedShot = noise(2.5, 98);

    FullTable() {
        buildGameMixers(scene.audio());
        scene.start();
        // Levels as a player leaves them: nothing at full scale.
        auto* mixer = scene.audio().mixer(kMainMixer);
        for (const char* p : {"MasterVol", "SEVol", "Bvol", "Cvol", "Cvol2", "D3vol"})
            mixer->setFloat(p, -6);
        playing(kGroupStage, noise(20, 1));
        playing(kGroupMusic1, noise(30, 2));
        playing(kGroupMusic2, noise(30, 3));
        for (size_t i = 0; i < kGroupFigurine.size(); ++i)
            figurines.push_back(&playing(kGroupFigurine[i], noise(4, uint32_t(10 + i))));
        effects.push_back(&playing(kGroupEffects, noise(1, 20)));
        effects.push_back(&playing(kGroupEffects, noise(1, 21)));
        effects[1]->setPitch(1.25f);  // the coin channel's random pitch
    }

    pt::AudioChannel& playing(std::string_view group, std::shared_ptr<const pt::Clip> clip) {
        auto* c = scene.root().addChild(std::string(group))->add<pt::AudioChannel>();
        c->setOutput(scene.audio().group(group));
        c->setClip(std::move(clip));
        c->setLoop(true);
        c->play();
        return *c;
    }

    // Sixteen one-shots that last the whole iteration: eight effects, four coins, four figurines.
    void fireOneShots() {
        for (int i = 0; i < 8; ++i) effects[0]->playOneShot(shot);
        for (int i = 0; i < 4; ++i) effects[1]->playOneShot(pitchedShot);
        for (int i = 0; i < 4; ++i) figurines[size_t(i)]->playOneShot(shot);
    }
};

void BM_FullTable(benchmark::State& state) {
    FullTable table;
    const size_t block = pt::AudioDevice::kBufferFrames;
    const size_t frames = size_t(kSecondsPerIteration * pt::kMixRate);
    std::vector<float> out(block * 2);
    for (auto _ : state) {
        table.fireOneShots();
        for (size_t done = 0; done < frames; done += block) {
            table.scene.audio().render(out.data(), std::min(block, frames - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["realtime_x"] = benchmark::Counter(
        double(state.iterations()) * kSecondsPerIteration, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
