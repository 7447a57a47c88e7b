#pragma once
// Frames of a whole scene drawn by SDL's software renderer at 540 x 960 into an
// offscreen surface, as a headless run or the window draws them.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/Scene.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"

namespace bench {

// `prepare` builds, starts and sets up the scene. The first frames, which make
// the textures and the idle loops' scaled copies, are not timed; then each
// iteration steps the scene one frame and draws it, whole or (as the window
// does) only what changed.
inline void sceneFrames(benchmark::State& state, bool whole,
                        const std::function<void(pt::Scene&)>& prepare) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        pt::Fonts fonts;
        auto screen = pt::Screen::offscreen(540, 960, fonts);
        pt::Scene scene;
        scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        prepare(scene);
        for (int i = 0; i < 120; ++i) {
            scene.step(pt::kFrameSeconds);
            screen->draw(scene.root());
            scene.endFrame();
        }
        for (auto _ : state) {
            scene.step(pt::kFrameSeconds);
            if (whole) screen->renderer().invalidate();
            screen->draw(scene.root());
            screen->present();
            scene.endFrame();
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace bench
