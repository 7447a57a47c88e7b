// One frame of the bubble toy at 540 x 960 in the software renderer, as a
// headless run draws it: practice on the bubble wrap, partly popped, the pop
// counter hopping, the shell's coin counter in front.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Scene.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"
#include "scene/GameScene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "toy/Toy.h"

namespace {

void BM_ToyFrame(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "plumtik-bench-toy";
    std::filesystem::remove_all(root);
    DataManager::configure({(root / "data").string(), (root / "cache").string()});
    GameData& record = DataManager::Instance().gameData();
    record.Tutorial = true;

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        pt::Fonts fonts;
        auto screen = pt::Screen::offscreen(540, 960, fonts);
        pt::Scene scene;
        scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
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
        screen->draw(scene.root());  // the first frame makes the textures
        for (auto _ : state) {
            scene.step(pt::kFrameSeconds);
            screen->draw(scene.root());
            screen->present();
            scene.endFrame();
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    DataManager::reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ToyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
