#pragma once
// A scene drawn by SDL's software renderer at 540 x 960 into an offscreen
// surface, with no window: the renderer's tests build on it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/Scene.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Screen.h"

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        fonts = std::make_unique<pt::Fonts>();
        screen = pt::Screen::offscreen(540, 960, *fonts);
    }
    void TearDown() override {
        scene.reset();
        screen.reset();
        fonts.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<pt::Fonts> fonts;
    std::unique_ptr<pt::Screen> screen;
    std::unique_ptr<pt::Scene> scene = std::make_unique<pt::Scene>();
};
