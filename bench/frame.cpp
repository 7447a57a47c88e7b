// One frame of a busy page drawn whole by the software renderer at 540 x 960:
// a full-page background, sixty pictures with soft edges (some tinted, some
// faded, some mirrored) and thirty labels whose texts stay the same from frame
// to frame. (Nothing moves, so without the redraw asked for nothing would be
// drawn at all; bench_table times the table drawn only where it changed.)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/Ui.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"

namespace {

// A w x h disc of colour with a soft, transparent rim: every edge pixel blends.
std::shared_ptr<pt::Sprite> disc(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    auto s = std::make_shared<pt::Sprite>();
    s->picture = {w, h, 4, {}};
    s->picture.pixels.reserve(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 8, 0.0f, 1.0f);
            s->picture.pixels.insert(s->picture.pixels.end(), {r, g, b, uint8_t(a * 255)});
        }
    return s;
}

void buildPage(pt::Scene& scene) {
    pt::Object* page = scene.root().addChild("Page");
    page->size = {1080, 1920};
    page->add<pt::Canvas>();
    pt::Object* bg = page->addChild("Stage");
    bg->size = {1080, 1920};
    // The stage picture is opaque, like every generated stage.
    auto stage = std::make_shared<pt::Sprite>();
    stage->picture = {1080, 1920, 4, {}};
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x)
            stage->picture.pixels.insert(stage->picture.pixels.end(),
                                         {uint8_t(200 + x / 40), uint8_t(180 + y / 40), 220, 255});
    bg->add<pt::Image>()->sprite = stage;

    auto round = disc(256, 256, 250, 200, 210), pill = disc(320, 128, 200, 230, 250);
    for (int i = 0; i < 59; ++i) {
        pt::Object* o = page->addChild("Image" + std::to_string(i));
        o->position = {float(i % 6) * 180 - 450, 860 - float(i / 6) * 190};
        o->size = i % 2 ? pt::Vec2{220, 90} : pt::Vec2{170, 170};
        auto* image = o->add<pt::Image>();
        image->sprite = i % 2 ? pill : round;
        if (i % 5 == 0) image->color = {0.9f, 0.7f, 1.0f, 1};
        if (i % 7 == 0) image->color.a = 0.6f;
        if (i % 11 == 0) o->rotationY = 180;
    }
    const char* texts[] = {"테이블 편집", "Table Edit", "テーブル編集",
                           "X2",          "07 꼬마 곰", "CLEAR All"};
    for (int i = 0; i < 30; ++i) {
        pt::Object* o = page->addChild("Label" + std::to_string(i));
        o->position = {float(i % 3) * 340 - 340, 880 - float(i / 3) * 190};
        o->size = {320, 80};
        auto* label = o->add<pt::Label>();
        label->text = texts[i % 6];
        label->fontSize = 40;
    }
}

void BM_Frame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    {
        pt::Fonts fonts;
        auto screen = pt::Screen::offscreen(540, 960, fonts);
        pt::Scene scene;
        buildPage(scene);
        scene.start();
        screen->draw(scene.root());  // the first frame makes the textures
        for (auto _ : state) {
            screen->renderer().invalidate();
            screen->draw(scene.root());
            screen->present();  // runs the renderer's queued drawing
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
