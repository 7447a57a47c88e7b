// Taking the table's picture: the frame's part (the screen drawn and read back
// as 24-bit RGB, on the main thread) and the file's part (PNG encoding and the
// atomic write over "shared img.png", on the writer's thread), at the default
// window size and at a phone's full 1080 x 1920.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/Png.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"
#include "scene/MixerLayout.h"
#include "scene/TablePage.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {

const std::filesystem::path kRoot =
    std::filesystem::temp_directory_path() / "plumtik-bench-capture";

// A full table on an offscreen screen of the benchmark's size.
struct Table {
    pt::Fonts fonts;
    std::unique_ptr<pt::Screen> screen;
    pt::Scene scene;

    Table(int width, int height) : screen(pt::Screen::offscreen(width, height, fonts)) {
        scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        buildGameMixers(scene.audio());
        scene.root().addChild("UI")->add<TitleManager>();
        buildTablePage(scene, scene.root().addChild("Main"));
        scene.start();
        scene.advance(1.0);
        screen->draw(scene.root());
    }
};

template <class Body>
void withTable(benchmark::State& state, Body body) {
    std::filesystem::remove_all(kRoot);
    DataManager::configure({(kRoot / "data").string(), (kRoot / "cache").string()});
    DataManager::Instance().gameData().Slot = {"",    "D02", "D05", "D07", "D09",
                                               "D25", "D40", "B03", "C05"};
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        Table table(int(state.range(0)), int(state.range(1)));
        body(table);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    DataManager::reset();
    std::filesystem::remove_all(kRoot);
}

void BM_CaptureReadBack(benchmark::State& state) {
    withTable(state, [&](Table& t) {
        for (auto _ : state) {
            t.screen->draw(t.scene.root());
            benchmark::DoNotOptimize(t.screen->capture());
        }
    });
}

void BM_CaptureFile(benchmark::State& state) {
    withTable(state, [&](Table& t) {
        const pt::Picture shot = t.screen->capture();
        const std::string file = (kRoot / "cache" / "shared img.png").string();
        size_t bytes = 0;
        for (auto _ : state) {
            std::string png;
            pt::encodePng(shot, png);
            pt::writeFileAtomic(file, png);
            bytes = png.size();
        }
        state.counters["png_bytes"] = double(bytes);
    });
}

BENCHMARK(BM_CaptureReadBack)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
BENCHMARK(BM_CaptureFile)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
