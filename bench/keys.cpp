// The keyboard's cost on the whole game: a Tab press on the shop (every control
// of the top page hit-tested for reach and put in reading order), a back key,
// and a frame of the table while the focus ring follows its control (it checks
// each frame that the control can still be reached), beside one without it.
#include "platform/Keys.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "SceneFrames.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {

struct Game {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "plumtik-bench-keys";
    Game() {
        std::filesystem::remove_all(root);
        DataManager::configure({(root / "data").string(), (root / "cache").string()});
        DataManager::Instance().gameData().Tutorial = DataManager::Instance().gameData().Tutorial3 =
            true;
        DataManager::Instance().gameData().Tutorial2 = true;
    }
    ~Game() {
        DataManager::reset();
        std::filesystem::remove_all(root);
    }
};

void openGame(pt::Scene& scene, bool shop) {
    scene.random().seed(1);
    scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
    buildGameScene(scene);
    scene.start();
    scene.advance(3.5);
    if (shop) scene.find("UI")->get<TitleManager>()->NavigateButton("shopGo");
    scene.advance(0.5);
}

void tabPress(benchmark::State& state) {
    Game game;
    pt::Scene scene;
    openGame(scene, true);
    pt::KeyInput keys(scene.root());
    for (auto _ : state) benchmark::DoNotOptimize(keys.press(pt::Key::Tab));
}
BENCHMARK(tabPress)->Name("BM_TabOnTheShop")->Unit(benchmark::kMicrosecond);

void backKey(benchmark::State& state) {
    Game game;
    pt::Scene scene;
    openGame(scene, false);  // the bare table: every back control is looked at, none pressed
    pt::KeyInput keys(scene.root());
    for (auto _ : state) benchmark::DoNotOptimize(keys.press(pt::Key::Back));
}
BENCHMARK(backKey)->Name("BM_BackKeyOnTheTable")->Unit(benchmark::kMicrosecond);

// state.range(0): 1 puts the ring on the table's first control.
void ringFrames(benchmark::State& state) {
    Game game;
    const bool ring = state.range(0) != 0;
    bench::sceneFrames(state, false, [ring](pt::Scene& scene) {
        openGame(scene, false);
        if (ring) pt::KeyInput(scene.root()).press(pt::Key::Tab);
    });
}
BENCHMARK(ringFrames)
    ->Name("BM_TableFrame")
    ->ArgName("ring")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
