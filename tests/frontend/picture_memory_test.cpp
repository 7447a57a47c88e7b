// The renderer's memory: textures past their budget are let go and made again
// with the same pixels, and a picture still on its decoding thread leaves the
// frame as it was until it is ready, so nothing shows without its pictures.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "FrontendFixture.h"
#include "OffscreenFixture.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"

using namespace pt;

namespace {

// A picture with a colour ramp, so that scaling shows.
Picture ramp(int w, int h, uint8_t r, uint8_t b) {
    Picture p{w, h, 4, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels.insert(p.pixels.end(), {r, uint8_t(x * 255 / w), b, 255});
    return p;
}

class PictureMemory : public OffscreenTest {
protected:
    void TearDown() override {
        OffscreenTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The scene drawn by a renderer of its own that has never let go of anything.
    Picture fresh() {
        auto other = Screen::offscreen(540, 960, *fonts);
        other->draw(scene->root(), true);
        return other->capture();
    }

    std::string dir;
};

}  // namespace

TEST_F(PictureMemory, PagesPastTheTextureBudgetAreMadeAgainWithTheSamePixels) {
    // Twelve pages, each a full-screen picture (2 MB at 540 x 960) and a smaller one:
    // more than the 8 MiB the renderer keeps, so going round them lets textures go,
    // each before the next is made.
    std::vector<Object*> pages;
    for (int n = 0; n < 12; ++n) {
        Object* page = fixture::place(&scene->root(), "Page" + std::to_string(n), {}, {});
        page->setActive(false);
        auto back = std::make_shared<Sprite>();
        back->picture = ramp(270, 480, uint8_t(20 * n), 90);
        fixture::place(page, "BG", {0, 0}, {1080, 1920})->add<Image>()->sprite = back;
        auto badge = std::make_shared<Sprite>();
        badge->picture = ramp(64, 64, 200, uint8_t(20 * n));
        fixture::place(page, "Badge", {100, 300}, {400, 300})->add<Image>()->sprite = badge;
        pages.push_back(page);
    }
    scene->start();
    std::vector<Picture> expected;
    for (Object* page : pages) {
        page->setActive(true);
        expected.push_back(fresh());
        page->setActive(false);
    }
    const size_t budget = size_t(8) << 20;
    for (int round = 0; round < 2; ++round)
        for (size_t n = 0; n < pages.size(); ++n) {
            pages[n]->setActive(true);
            screen->draw(scene->root());
            EXPECT_EQ(screen->capture().pixels, expected[n].pixels)
                << "page " << n << ", round " << round;
            EXPECT_LE(screen->renderer().sprites().bytes(), budget) << "page " << n;
            pages[n]->setActive(false);
        }
}

TEST_F(PictureMemory, AFrameWaitsForItsPicturesFromTheDecodingThread) {
    char name[] = "/tmp/plumtik-decoding-XXXXXX";
    dir = mkdtemp(name);
    ASSERT_TRUE(writePng(dir + "/Stage.png", ramp(540, 960, 240, 30)));
    ASSERT_TRUE(writePng(dir + "/Sign.png", ramp(100, 60, 30, 240)));
    scene->resources().setFolders("", dir);
    Object* stage = fixture::place(&scene->root(), "Stage", {0, 0}, {1080, 1920});
    stage->add<Image>();
    scene->start();
    screen->draw(scene->root());
    const Picture empty = screen->capture();

    scene->resources().decodeInBackground(true);
    stage->get<Image>()->sprite = scene->resources().sprite("Stage");
    EXPECT_FALSE(screen->draw(scene->root())) << "the stage is on its thread: the frame stays";
    EXPECT_EQ(screen->capture().pixels, empty.pixels);
    scene->resources().finishDecoding();
    EXPECT_TRUE(screen->draw(scene->root()));
    const Picture withStage = screen->capture();
    EXPECT_NE(withStage.pixels, empty.pixels);

    // A capture cannot wait for a later frame: it draws once the picture is in.
    Object* sign = fixture::place(&scene->root(), "Sign", {0, 0}, {400, 240});
    sign->add<Image>()->sprite = scene->resources().sprite("Sign");
    EXPECT_TRUE(screen->draw(scene->root(), true));
    const Picture withSign = screen->capture();
    scene->resources().decodeInBackground(false);
    EXPECT_EQ(withSign.pixels, fresh().pixels)
        << "the same pixels as pictures decoded when asked for";
}
