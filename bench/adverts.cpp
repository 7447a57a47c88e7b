// The free coins: the tap that brings an advert up (its page built, its art and
// jingle loaded and the first frame drawn, as the player waits for it), a frame
// with the advert showing, and a frame of the table with the charger counting
// down, all at 540 x 960 in the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/Scene.h"
#include "platform/ads/OfflineAdNetwork.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"
#include "scene/GameScene.h"
#include "shell/GAdMob.h"
#include "state/DataManager.h"

namespace {

// The game past its opening with an advert loaded; the advert page shown when asked.
struct Game {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "plumtik-bench-adverts";
    std::unique_ptr<pt::Fonts> fonts;
    std::unique_ptr<pt::Screen> screen;
    std::unique_ptr<pt::Scene> scene;

    Game() {
        std::filesystem::remove_all(root);
        DataManager::configure({(root / "data").string(), (root / "cache").string()});
        DataManager::Instance().gameData().Tutorial = true;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        fonts = std::make_unique<pt::Fonts>();
        screen = pt::Screen::offscreen(540, 960, *fonts);
        fresh();
    }
    ~Game() {
        scene.reset();
        screen.reset();
        fonts.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        DataManager::reset();
        std::filesystem::remove_all(root);
    }
    // A new scene with nothing loaded yet, past the opening, an advert ready.
    void fresh() {
        scene.reset();
        scene = std::make_unique<pt::Scene>();
        scene->resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        scene->resources().decodeInBackground(true);  // as the window runs
        scene->random().seed(1);
        buildGameScene(*scene);
        scene->start();
        scene->advance(3.2);
        screen->draw(scene->root());
    }
    void frame() {
        scene->step(pt::kFrameSeconds);
        screen->draw(scene->root());
        screen->present();
        scene->endFrame();
    }
    GAdMob& ads() { return *scene->find("UI/ADButton")->get<GAdMob>(); }
};

void BM_AdvertComesUp(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        game.fresh();
        state.ResumeTiming();
        game.ads().ShowRewardedAd();
        game.frame();
    }
}
BENCHMARK(BM_AdvertComesUp)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AdvertFrame(benchmark::State& state) {
    Game game;
    game.ads().ShowRewardedAd();
    game.frame();
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_AdvertFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TableWithTheCountdown(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_TableWithTheCountdown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
