// Drawing only what changed gives, frame after frame, the very pixels of a
// whole redraw, whatever changes in the scene; and it draws little when little moves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FrontendFixture.h"
#include "OffscreenFixture.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"

using namespace pt;

namespace {

// A sprite with soft edges and a colour ramp, so that scaling and blending show.
std::shared_ptr<Sprite> soft(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    auto s = std::make_shared<Sprite>();
    s->picture = {w, h, 4, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            // Opaque up to three quarters of the radius, then falling to clear at the rim: at
            // distance 0.9 alpha is (1 - 0.9) * 4 = 0.4. The corners lie beyond 1 and are clamped
            // to 0.
            float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f);
            s->picture.pixels.insert(s->picture.pixels.end(),
                                     {r, uint8_t(g + x * 60 / w), b, uint8_t(a * 255)});
        }
    return s;
}

// Compares partial with whole drawing on one screen and one scene. Since expectSameAsWhole ends
// with a whole redraw, the next change starts from a complete frame, and a difference found then
// belongs to that change and is not left over from an earlier one.
class PartialRedraw : public OffscreenTest {
protected:
    // Draws what changed, reads it, redraws the whole frame and reads that: they must match.
    void expectSameAsWhole(const std::string& what) {
        screen->draw(scene->root());
        Picture partial = screen->capture();
        // Without this the second draw would find nothing changed, and the partial frame would be
        // compared with itself.
        screen->renderer().invalidate();
        screen->draw(scene->root());
        Picture whole = screen->capture();
        // Guards the loop below, which indexes both captures by one count. A failed ASSERT leaves
        // just this helper, not the calling test.
        ASSERT_EQ(partial.pixels.size(), whole.pixels.size());
        size_t differing = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i)
            differing += partial.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differing, 0u) << what;
    }
    Object* image(Object* parent, const char* name, Vec2 pos, Vec2 size,
                  std::shared_ptr<Sprite> sprite) {
        Object* o = fixture::place(parent, name, pos, size);
        o->add<Image>()->sprite = std::move(sprite);
        return o;
    }
};

}  // namespace

TEST_F(PartialRedraw, EveryKindOfChangeGivesTheWholeRedrawsPixels) {
    Object& root = scene->root();
    Object* page = fixture::place(&root, "Page", {}, {});
    page->add<Canvas>()->order = 1;
    image(page, "Stage", {0, 0}, {1080, 1920}, fixture::solid(8, 8, 200, 220, 240));
    // Shared by Breathing, Fading and Zoom, which show the one sprite at different sizes.
    auto round = soft(64, 64, 250, 120, 160);
    Object* breathing = image(page, "Breathing", {-250, 500}, {300, 300}, round);
    Object* sliding = image(page, "Sliding", {-400, 0}, {200, 120}, soft(40, 24, 90, 200, 120));
    Object* fading = image(page, "Fading", {250, 500}, {260, 260}, round);
    Object* turning = image(page, "Turning", {0, 200}, {240, 240}, soft(32, 32, 120, 120, 250));
    Object* label = fixture::place(page, "Count", {0, -200}, {600, 120});
    label->add<Label>()->text = "0";
    Object* slider = fixture::place(page, "Volume", {0, -400}, {800, 40});
    auto* volume = slider->add<Slider>();
    volume->track = fixture::solid(4, 4, 60, 60, 60);
    volume->fill = fixture::solid(4, 4, 255, 255, 255);
    volume->handle = soft(40, 80, 255, 80, 80);
    Object* list = fixture::place(page, "List", {0, -650}, {600, 200});
    list->add<ScrollView>();
    // Twice as high as its list, so it is clipped above and below, and still is after moving up by
    // 63 in the last frame of its step.
    Object* entry = image(list, "Entry", {0, 0}, {500, 400}, soft(50, 40, 240, 200, 90));
    Object* popup = fixture::place(&root, "Popup", {}, {});
    popup->add<Canvas>()->order = 2;
    image(popup, "Card", {200, -100}, {400, 300}, soft(40, 30, 255, 255, 255));
    popup->setActive(false);
    // At half scale this is 1550 by 1475 pixels, against a window of 540 by 960.
    Object* zoom =
        image(page, "Zoom", {130, -70}, {3100, 2950}, round);  // past what gets a scaled copy
    zoom->setActive(false);
    scene->start();
    screen->draw(root);

    using Change = std::function<void(int)>;
    struct Step {
        const char* what;
        Change change;
    };
    // The steps share one scene and nothing is put back between them, so their order matters: the
    // popup, on in frames 1, 4 and 7 of its step, is still on when the next begins. The turn goes
    // 18 degrees a frame, so frame 5 is edge-on at 90 and frames 6 and 7 are mirrored.
    const Step steps[] = {
        {"a breathing scale",
         [&](int i) {
             breathing->scale = {1 + 0.03f * std::sin(i * 0.3f), 1 - 0.03f * std::sin(i * 0.3f)};
         }},
        {"a slide by fractions of a pixel", [&](int i) { sliding->position.x = -400 + i * 3.7f; }},
        {"a fade", [&](int i) { fading->get<Image>()->color.a = 1 - i * 0.05f; }},
        {"a turn through edge-on to mirrored", [&](int i) { turning->rotationY = i * 18.0f; }},
        {"a counter's text", [&](int i) { label->get<Label>()->text = std::to_string(i * 7); }},
        {"a label's colour",
         [&](int i) {
             label->get<Label>()->color = {i * 0.05f, 0.2f, 0.4f, 1};
         }},
        {"a slider's value", [&](int i) { volume->setValue(i * 0.05f); }},
        {"a scrolled list's content", [&](int i) { entry->position.y = i * 9.0f; }},
        {"a page switched on and off", [&](int i) { popup->setActive(i % 3 == 1); }},
        {"a picture swapped",
         [&](int i) {
             sliding->get<Image>()->sprite = i % 2 ? round : fixture::solid(4, 4, 10, 10, 10);
         }},
        {"an object switched off", [&](int i) { breathing->setActive(i % 2 == 0); }},
        {"canvases trading places",
         [&](int i) { popup->setActive(true), popup->get<Canvas>()->order = i % 2 ? 0 : 2; }},
        {"a picture blown up past the screen", [&](int i) { zoom->setActive(i % 4 == 1); }},
        {"a slide under a mirrored picture blown up past the screen, scaled by SDL",
         [&](int i) {
             // Zoom comes after Sliding in the page and so lies on top; at alpha 0.4 the movement
             // beneath shows through, and both must be blended again where it happens.
             zoom->setActive(true);
             zoom->get<Image>()->color.a = 0.4f;
             zoom->rotationY = 180;
             sliding->position.x = -300 + i * 5.3f;
         }},
    };
    for (const Step& step : steps)
        for (int i = 0; i < 8; ++i) {
            step.change(i);
            expectSameAsWhole(std::string(step.what) + ", frame " + std::to_string(i));
        }
}

TEST_F(PartialRedraw, OnlyTheMovingPartIsDrawnAgainAndAStillFrameNotAtAll) {
    Object& root = scene->root();
    image(&root, "Stage", {0, 0}, {1080, 1920}, fixture::solid(8, 8, 200, 220, 240));
    Object* dot = image(&root, "Dot", {0, 0}, {100, 100}, soft(16, 16, 250, 120, 160));
    scene->start();
    ASSERT_TRUE(screen->draw(root));
    EXPECT_EQ(screen->renderer().redrawnPixels(), 540 * 960) << "the first frame is whole";
    EXPECT_FALSE(screen->draw(root)) << "nothing changed";
    // 10 layout units are 5 pixels here, so the old and new places together span about 55 by 50
    // pixels.
    dot->position.x += 10;
    ASSERT_TRUE(screen->draw(root));
    // Old and new places, 50 pixels and a rim each, merged: far below the frame.
    EXPECT_LT(screen->renderer().redrawnPixels(), 60 * 60 * 2);
    // The dot alone is 50 by 50 pixels, so a smaller count would mean that part of the move was
    // left out.
    EXPECT_GT(screen->renderer().redrawnPixels(), 50 * 50);
}
