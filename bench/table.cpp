// Frames of the full table at 540 x 960 in the software renderer: the stage,
// six figurines breathing and popping, the music display animating; with the
// edit mode shown over them or the table alone, as a player leaves it. The whole
// game is built: the shell's interface is over the table and the shop with its
// purchase page waits behind it. Each is timed drawn whole and drawn as the
// window draws it, only what changed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "SceneFrames.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "state/DataManager.h"
#include "table/MainManager.h"

namespace {

// state.range(0): 1 draws every frame whole. state.range(1): 1 shows the edit mode.
void tableFrames(benchmark::State& state) {
    const bool whole = state.range(0) != 0, edit = state.range(1) != 0;
    const auto root = std::filesystem::temp_directory_path() / "plumtik-bench-table";
    std::filesystem::remove_all(root);
    DataManager::configure({(root / "data").string(), (root / "cache").string()});
    GameData& record = DataManager::Instance().gameData();
    record.Slot = {"", "D02", "D05", "D07", "D09", "D25", "D40", "B03", "C05"};
    // A player past the guide: its panel and dimmed screen would be timed over the table.
    record.Tutorial = record.Tutorial2 = record.Tutorial3 = true;

    bench::sceneFrames(state, whole, [edit](pt::Scene& scene) {
        scene.random().seed(1);
        buildGameScene(scene);
        scene.start();
        scene.advance(3.5);  // past the title screen
        if (edit) scene.find("Main")->get<MainManager>()->Edit();
        scene.advance(1.0);
    });
    DataManager::reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(tableFrames)
    ->Name("BM_TableFrame")
    ->ArgNames({"whole", "edit"})
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
