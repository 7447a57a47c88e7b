// One frame of the full table at 540 x 960 in the software renderer, as a
// headless run draws it: the stage, six figurines breathing and popping, the
// music display animating, and the edit mode shown over them.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Scene.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"
#include "scene/MixerLayout.h"
#include "scene/TablePage.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "table/MainManager.h"

namespace {

void BM_TableFrame(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "plumtik-bench-table";
    std::filesystem::remove_all(root);
    DataManager::configure({(root / "data").string(), (root / "cache").string()});
    GameData& record = DataManager::Instance().gameData();
    record.Slot = {"", "D02", "D05", "D07", "D09", "D25", "D40", "B03", "C05"};

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        pt::Fonts fonts;
        auto screen = pt::Screen::offscreen(540, 960, fonts);
        pt::Scene scene;
        scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        scene.random().seed(1);
        buildGameMixers(scene.audio());
        scene.root().addChild("UI")->add<TitleManager>();
        pt::Object* main = scene.root().addChild("Main");
        buildTablePage(scene, main);
        scene.start();
        main->get<MainManager>()->Edit();
        scene.advance(1.0);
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
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
