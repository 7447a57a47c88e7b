/*
 * Draws small scenes offscreen and checks single pixels of the picture read back, with a last test
 * for how renderer names are judged. A scene test places objects under root(), calls draw(), which
 * starts the scene on first use, and samples the result with at() and near(). The default 540 x
 * 960 picture is half the 1080 x 1920 canvas, so layout distances halve into pixels, and layout y
 * points up while pixel y points down. The fixture holds fonts, screen and scene together because
 * the screen is built on the fonts and draws the scene.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "FrontendFixture.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/Screen.h"

using namespace pt;

namespace {

using Rgb = std::array<int, 3>;

// Pixels are packed three bytes each with no row padding: (270, 480) in a 540-wide picture starts
// at byte (480 * 540 + 270) * 3 = 778410. There is no bounds check, so x and y must lie inside the
// picture.
Rgb at(const Picture& p, int x, int y) {
    const uint8_t* px = &p.pixels[(size_t(y) * p.width + x) * 3];
    return {px[0], px[1], px[2]};
}

// Compares channel by channel, the slack included: with the default 3, an expected 128 takes 125
// to 131, which leaves room for rounding in blending.
bool near(Rgb a, Rgb b, int slack = 3) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > slack) return false;
    return true;
}

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver during the init below, so the hint has to come first. The
        // dummy driver needs no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        fonts = std::make_unique<Fonts>();
    }
    void TearDown() override {
        // Users go before what they use: the screen was built with a reference to the fonts, and
        // SDL video stops last. Left to the member destructors, all this would happen after SDL
        // had quit.
        scene.reset();
        screen.reset();
        fonts.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Draws the scene offscreen at w x h pixels and reads it back.
    Picture draw(int w = 540, int h = 960) {
        // The screen is kept while the size stays the same, so a second draw in one test also
        // checks that the same screen picks up changes made to the scene in between.
        if (!screen || screen->pixelWidth() != w || screen->pixelHeight() != h)
            screen = Screen::offscreen(w, h, *fonts);
        // Started at the first draw rather than in SetUp, so that objects a test adds beforehand
        // are there when the scene starts.
        if (!started) scene->start(), started = true;
        screen->draw(scene->root());
        return screen->capture();
    }
    // Position and size are in layout units; the sprite is stretched to the size whatever its own
    // pixel count. The object is returned so that a test can still change its tint, rotation or
    // enabled flag.
    Object* image(Object* parent, const char* name, Vec2 pos, Vec2 size,
                  std::shared_ptr<Sprite> sprite) {
        Object* o = fixture::place(parent, name, pos, size);
        o->add<Image>()->sprite = std::move(sprite);
        return o;
    }
    Object& root() { return scene->root(); }

    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    bool started = false;
};

}  // namespace

// The scene is empty here: the size of the picture follows the request, not the content or the
// shape of the canvas.
TEST_F(Render, CaptureIs24BitRgbAtThePixelSize) {
    Picture p = draw(300, 400);
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.height, 400);
    EXPECT_EQ(p.channels, 3);
    EXPECT_EQ(p.pixels.size(), size_t(300 * 400 * 3));
}

TEST_F(Render, ImagesTakeTintAndAlpha) {
    auto white = fixture::solid(8, 8, 255, 255, 255);
    image(&root(), "Plain", {-300, 0}, {200, 200}, white);
    image(&root(), "Tinted", {0, 0}, {200, 200}, white)->get<Image>()->color = {1, 0, 0, 1};
    image(&root(), "Faded", {300, 0}, {200, 200}, white)->get<Image>()->color = {1, 1, 1, 0.5f};
    image(&root(), "Gone", {0, 600}, {200, 200}, white)->get<Image>()->enabled = false;
    Picture p = draw();
    // Layout (x, y) lands at pixel (270 + x/2, 480 - y/2).
    EXPECT_TRUE(near(at(p, 120, 480), {255, 255, 255}));
    EXPECT_TRUE(near(at(p, 270, 480), {255, 0, 0}));
    // White at half alpha over the black background: 255 * 0.5 is about 128.
    EXPECT_TRUE(near(at(p, 420, 480), {128, 128, 128}));
    // Layout y 600 lands at pixel row 480 - 300 = 180, where white would show if the disabled
    // image were drawn.
    EXPECT_TRUE(near(at(p, 270, 180), {0, 0, 0})) << "a disabled image is not drawn";
}

TEST_F(Render, MirroredObjectsDrawMirrored) {
    Object* figure =
        image(&root(), "Figure", {0, 0}, {400, 200}, fixture::solid(8, 4, 255, 0, 0, true));
    // The figure is 400 units wide, pixels 170 to 370, so x = 200 and x = 340 fall in opposite
    // halves of the two-coloured sprite.
    Picture plain = draw();
    EXPECT_TRUE(near(at(plain, 200, 480), {255, 0, 0}));
    EXPECT_TRUE(near(at(plain, 340, 480), {0, 0, 255}));
    // Half a turn about the vertical axis swaps left and right; the image must still be drawn when
    // seen from behind.
    figure->rotationY = 180;
    Picture turned = draw();
    EXPECT_TRUE(near(at(turned, 200, 480), {0, 0, 255}));
    EXPECT_TRUE(near(at(turned, 340, 480), {255, 0, 0}));
}

TEST_F(Render, CanvasesDrawInOrderAndScrollViewsClip) {
    Object* top = fixture::place(&root(), "Top", {}, {});
    // The higher canvas is added first, so drawing in the order of adding would put green in front
    // and fail. Red covers pixels 170 to 370 across and green 220 to 420: both lie at x = 300,
    // green alone at 400.
    top->add<Canvas>()->order = 5;
    image(top, "Red", {0, 0}, {400, 400}, fixture::solid(4, 4, 255, 0, 0));
    Object* under = fixture::place(&root(), "Under", {}, {});
    under->add<Canvas>()->order = 1;
    image(under, "Green", {100, 0}, {400, 400}, fixture::solid(4, 4, 0, 255, 0));
    // The list's window covers pixel rows 755 to 805, while its content, unclipped, would cover
    // 680 to 880. Row 720 is therefore inside the content but outside the window.
    Object* list = fixture::place(&root(), "List", {0, -600}, {400, 100});
    list->add<ScrollView>();
    image(list, "Tall", {0, 0}, {400, 400}, fixture::solid(4, 4, 0, 0, 255));
    Picture p = draw();
    EXPECT_TRUE(near(at(p, 300, 480), {255, 0, 0})) << "the later-drawn, higher canvas is in front";
    EXPECT_TRUE(near(at(p, 400, 480), {0, 255, 0}));
    EXPECT_TRUE(near(at(p, 270, 780), {0, 0, 255})) << "inside the list";
    EXPECT_TRUE(near(at(p, 270, 720), {0, 0, 0})) << "the list's content is cut at its edge";
}

TEST_F(Render, AnOpaquePictureOverTheWholeCanvasHidesOnlyWhatLiesUnderIt) {
    Object* behind = fixture::place(&root(), "Behind", {}, {});
    behind->add<Canvas>()->order = -40;
    image(behind, "Page", {0, 0}, {1080, 1920}, fixture::solid(4, 4, 0, 255, 0));
    Object* table = fixture::place(&root(), "Table", {}, {});
    table->add<Canvas>()->order = -20;
    Object* stage =
        image(table, "Stage", {0, 0}, {1080, 1920}, fixture::solid(4, 4, 255, 255, 255));
    image(table, "Figure", {0, 0}, {200, 200}, fixture::solid(4, 4, 255, 0, 0));
    Picture p = draw();
    EXPECT_TRUE(near(at(p, 100, 100), {255, 255, 255}));
    EXPECT_TRUE(near(at(p, 270, 480), {255, 0, 0})) << "what lies over the stage still draws";

    // A stage that lets anything through hides nothing.
    stage->get<Image>()->color.a = 0.5f;
    // Half white over green gives (128, 255, 128); a page skipped as hidden would leave red and
    // blue the same but green at 128.
    EXPECT_TRUE(near(at(draw(), 100, 100), {128, 255, 128}));
    stage->get<Image>()->color.a = 1;
    auto holed = fixture::solid(4, 4, 255, 255, 255);
    // Four bytes per pixel, so index 3 is the alpha of the first pixel. Stretched over the canvas,
    // that pixel covers about 135 x 240 screen pixels, and (2, 2) is well within it.
    holed->picture.pixels[3] = 0;  // the top left pixel is clear
    stage->get<Image>()->sprite = holed;
    Rgb corner = at(draw(), 2, 2);
    EXPECT_GT(corner[1], corner[0] + 60) << "the page shows through the clear pixel";
}

TEST_F(Render, TheCanvasIsLetterboxedOnOtherShapes) {
    image(&root(), "Full", {0, 0}, {1080, 1920}, fixture::solid(4, 4, 255, 255, 255));
    // Spans layout x 700 to 1100, past the canvas edge at 540. At this scale that is pixels 933.75
    // to 1158.75, so x = 1000 would be red if the bar were not kept clear.
    image(&root(), "Beyond", {900, 0}, {400, 400}, fixture::solid(4, 4, 255, 0, 0));
    Picture p = draw(1080, 1080);  // scale 0.5625: the canvas is 607.5 pixels wide
    EXPECT_TRUE(near(at(p, 540, 540), {255, 255, 255}));
    EXPECT_TRUE(near(at(p, 100, 540), {0, 0, 0})) << "bar on the left";
    EXPECT_TRUE(near(at(p, 1000, 540), {0, 0, 0}))
        << "nothing off the canvas lands on the right bar";
}

TEST_F(Render, SliderFillsUpToItsHandle) {
    Object* o = fixture::place(&root(), "Volume", {0, 0}, {800, 40});
    auto* slider = o->add<Slider>();
    slider->track = fixture::solid(4, 4, 60, 60, 60);
    slider->fill = fixture::solid(4, 4, 255, 255, 255);
    slider->fillColor = {0, 1, 0, 1};
    slider->handle = fixture::solid(20, 80, 255, 0, 0);
    // The 800-unit track covers pixels 70 to 470, so a quarter lies at 70 + 100 = 170. The handle
    // takes its size from its sprite: 80 units high is rows 460 to 500, against 470 to 490 for the
    // track, which is why row 465 tests the handle alone.
    slider->setValue(0.25f);
    Picture p = draw();
    EXPECT_TRUE(near(at(p, 90, 480), {0, 255, 0})) << "fill left of the handle";
    EXPECT_TRUE(near(at(p, 170, 480), {255, 0, 0})) << "the handle at a quarter";
    EXPECT_TRUE(near(at(p, 170, 465), {255, 0, 0})) << "the handle at its own height";
    EXPECT_TRUE(near(at(p, 400, 480), {60, 60, 60})) << "bare track after it";
}

TEST_F(Render, LabelsWriteEveryScriptInTheirColour) {
    Object* o = fixture::place(&root(), "Title", {0, 0}, {1000, 500});
    auto* label = o->add<Label>();
    // Both the br tag and the newline break the line, so this makes three lines, one for each
    // script.
    label->text = "테이블<br>テーブル\nTable";
    label->fontSize = 60;
    label->color = {1, 1, 0, 1};
    Picture p = draw();
    // Rows of pixels with ink, all inside the label's box (pixel rows 355 to 605).
    int inkRows = 0, outside = 0;
    for (int y = 0; y < 960; ++y) {
        bool ink = false;
        for (int x = 0; x < 540; ++x)
            if (at(p, x, y)[0] > 128) {
                ink = true;
                if (y < 355 || y > 605) ++outside;
            }
        // A row counts once however many of its pixels hold ink. Text collapsed onto one 30-pixel
        // line would not reach the 45 rows asked for below.
        inkRows += ink;
    }
    EXPECT_GT(inkRows, 45) << "three lines of 30-pixel text";
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(near(at(p, 5, 5), {0, 0, 0}));
}

TEST(RendererChoice, OnlyASoftwareRasteriserCountsAsNoGpu) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // The telling word can stand anywhere in the renderer's name, as in "Mesa X11 swrast", and
    // hardware names from the same Mesa drivers must not match.
    for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                   Case{"Mesa X11 swrast", true}, Case{"Software Rasterizer", true},
                   Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                   Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
                   Case{"AMD Radeon RX 6600 (radeonsi, navi23)", false}, Case{"", false}})
        EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    EXPECT_EQ(rendererChoiceNamed("gpu"), RendererChoice::Gpu);
    // Choice names are matched with their case, and an unknown one gives no value instead of a
    // default.
    EXPECT_EQ(rendererChoiceNamed("GPU"), std::nullopt);
}
