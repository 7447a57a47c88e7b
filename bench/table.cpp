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
#include "table/EditMode.h"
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

// Opening and emptying a figurine list of N entries (a damaged list, kept long here
// past the loader's repair): linear in N, where each entry once walked the whole
// tree and each removal the whole list.
void editListOpen(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "plumtik-bench-edit-list";
    std::filesystem::remove_all(root);
    DataManager::configure({(root / "data").string(), (root / "cache").string()});
    GameData& record = DataManager::Instance().gameData();
    record.Tutorial = record.Tutorial2 = record.Tutorial3 = true;
    pt::Scene scene;
    buildGameScene(scene);
    scene.start();
    scene.advance(3.5);
    scene.find("Main")->get<MainManager>()->Edit();
    record.Dlist[7] = 1;
    record.DItemList.assign(size_t(state.range(0)), "D07");
    auto* edit = scene.find("Main/Edit")->get<EditMode>();
    for (auto _ : state) {
        // As the place's control does: the list, then the panel shown, its entries coming on.
        edit->CallList("D1");
        edit->EditScroll->setActive(true);
        scene.step(pt::kFrameSeconds);
        edit->ExitList();
        edit->EditScroll->setActive(false);
        scene.endFrame();
    }
    state.SetComplexityN(state.range(0));
    DataManager::reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(editListOpen)
    ->Name("BM_EditListOpen")
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
