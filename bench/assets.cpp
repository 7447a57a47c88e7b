// How long the generated set takes to make: the whole set on two threads (the
// build allows it a minute on two cores), and one asset of each heavy kind; how
// long its pictures and sounds take to decode.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/PictureFile.h"
#include "platform/Resources.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Inventory.h"

namespace {

const assetgen::Asset& named(const char* name) {
    for (const assetgen::Asset& a : assetgen::inventory())
        if (a.name == name) return a;
    throw std::logic_error("no such asset");
}

void BM_WholeSetOnTwoThreads(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "plumtik-assetgen-bench";
    std::filesystem::create_directories(dir);
    std::vector<const assetgen::Asset*> all;
    for (const assetgen::Asset& a : assetgen::inventory()) all.push_back(&a);
    for (auto _ : state) {
        auto failures = assetgen::generateInto(dir.string(), all, 2, {});
        if (!failures.empty()) state.SkipWithError(failures.front().name.c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeSetOnTwoThreads)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_OneAsset(benchmark::State& state, const char* name) {
    const assetgen::Asset& asset = named(name);
    for (auto _ : state) benchmark::DoNotOptimize(assetgen::generate(asset));
}
BENCHMARK_CAPTURE(BM_OneAsset, stage, "B05")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneAsset, figurine, "D07")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneAsset, card, "D07_card")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneAsset, music, "C04cp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneAsset, ambience, "B03cp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneAsset, figurineLoop, "D66cp1")->Unit(benchmark::kMillisecond);

// A picture's pixels as the picture cache decodes them when it is first drawn,
// from the built set: a full-screen stage, a figurine, a card, an interface panel.
void BM_DecodePicture(benchmark::State& state, const char* name) {
    const std::string path = PLUMTIK_BINARY_DIR "/assets/" + named(name).file();
    for (auto _ : state) benchmark::DoNotOptimize(pt::decodePicture(path));
}
BENCHMARK_CAPTURE(BM_DecodePicture, stage, "B05")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, figurine, "D07")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, card, "D07_card")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, panel, "Panel")->Unit(benchmark::kMillisecond);

// What a full table decodes when it first shows: the stage, both music channels
// and six figurines with both their sounds, from the built set. In the foreground
// (headless runs) that is the whole decode; in the background (the window) the
// frame only pays for asking, and the decoder's thread does the rest.
void BM_LoadFullTableClips(benchmark::State& state, bool background) {
    std::vector<std::string> names = {"B01cp", "C01cp", "C01cp2"};
    for (int d = 1; d <= 6; ++d)
        for (int v = 1; v <= 2; ++v)
            names.push_back("D0" + std::to_string(d) + "cp" + std::to_string(v));
    for (auto _ : state) {
        pt::Resources resources("", PLUMTIK_BINARY_DIR "/assets");
        resources.decodeInBackground(background);
        for (const std::string& name : names) benchmark::DoNotOptimize(resources.clip(name));
        state.PauseTiming();
        resources.finishDecoding();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_LoadFullTableClips, foreground, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadFullTableClips, background, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
