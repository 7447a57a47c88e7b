// One frame of the bubble toy at 540 x 960 in the software renderer, drawn as
// the window draws it: practice on the bubble wrap, partly popped, the pop
// counter hopping, the shell's coin counter in front.
#include "toy/Toy.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "SceneFrames.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {

void BM_ToyFrame(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "plumtik-bench-toy";
    std::filesystem::remove_all(root);
    DataManager::configure({(root / "data").string(), (root / "cache").string()});
    GameData& record = DataManager::Instance().gameData();
    record.Tutorial = true;

    bench::sceneFrames(state, false, [](pt::Scene& scene) {
        scene.random().seed(1);
        buildGameScene(scene);
        scene.start();
        scene.advance(3.2);
        scene.find("UI")->get<TitleManager>()->NavigateButton("shopGo");
        pt::Object* page = scene.find("Shop/Toy");
        page->setActive(true);
        Toy* toy = page->get<Toy>();
        toy->startToy(false);
        for (int k = 1; k <= 9; k += 2) toy->popBubble(k);
        scene.advance(0.1);
    });
    DataManager::reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ToyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
