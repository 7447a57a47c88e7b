// The character-card page at 540 x 960 in the software renderer, as a headless
// run draws it: a frame with the page open and scrolled to the middle of the 72
// cards; a refresh of the 72 cards with their pictures' handles at hand, and the
// first, cold one that reads their headers, with the memory of the pictures
// decoded then (none: a picture is decoded when it is drawn).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "SceneFrames.h"
#include "collection/cardmanager.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "scene/GameScene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {

const char* const kList = "Collection/CardPage/Scroll/Content";

// A collection well on its way, in a data folder of its own: every count from
// none to more than five, a card in four turned.
struct Collection {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "plumtik-bench-cards";

    Collection() {
        std::filesystem::remove_all(root);
        DataManager::configure({(root / "data").string(), (root / "cache").string()});
        GameData& record = DataManager::Instance().gameData();
        record.Tutorial = true;
        for (int d = 1; d <= 72; ++d) {
            record.DGet[size_t(d)] = d % 8;
            record.CardList[size_t(d)] = d % 4 == 0;
        }
    }
    ~Collection() {
        DataManager::reset();
        std::filesystem::remove_all(root);
    }
};

// The game past its title screen, every card refreshed once.
void buildGame(pt::Scene& scene) {
    scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
    buildGameScene(scene);
    scene.start();
    scene.advance(3.5);
}

cardmanager& cardsOf(pt::Scene& scene) {
    return *scene.find(kList)->get<cardmanager>();
}

// state.range(0): 1 draws every frame whole.
void cardPageFrames(benchmark::State& state) {
    Collection collection;
    bench::sceneFrames(state, state.range(0) != 0, [](pt::Scene& scene) {
        buildGame(scene);
        scene.find("UI")->get<TitleManager>()->NavigateButton("collectionGo");
        scene.find("Collection/CardPage")->setActive(true);
        auto* scroll = scene.find("Collection/CardPage/Scroll")->get<pt::ScrollView>();
        scroll->scrollTo(scroll->maxOffset() / 2);
        scene.advance(0.1);
    });
}
BENCHMARK(cardPageFrames)
    ->Name("BM_CardPageFrame")
    ->ArgNames({"whole"})
    ->Args({1})
    ->Args({0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_CardsRefreshWarm(benchmark::State& state) {
    Collection collection;
    pt::Scene scene;
    buildGame(scene);
    for (auto _ : state) cardsOf(scene).Refresh();
}
BENCHMARK(BM_CardsRefreshWarm)->Unit(benchmark::kMillisecond);

// Every picture forgotten: what the first refresh costs. state.range(0): 1 with
// every card ready to turn, as after the developer control.
void BM_CardsRefreshCold(benchmark::State& state) {
    Collection collection;
    if (state.range(0))
        for (int d = 1; d <= 72; ++d) DataManager::Instance().gameData().DGet[size_t(d)] = 5;
    pt::Scene scene;
    buildGame(scene);
    for (auto _ : state) {
        state.PauseTiming();
        scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");  // forgets every picture
        state.ResumeTiming();
        cardsOf(scene).Refresh();
    }
    state.counters["MB"] = double(scene.resources().pictures().bytes()) / 1e6;
}
BENCHMARK(BM_CardsRefreshCold)
    ->ArgNames({"allReady"})
    ->Args({0})
    ->Args({1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
