#include "platform/sdl/Screen.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/Object.h"

namespace pt {

std::unique_ptr<Screen> Screen::window(const std::string& title, int width, int height, Fonts& fonts) {
    std::unique_ptr<Screen> s(new Screen);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s->window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    s->renderer_ =
        SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s->renderer_) s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!s->renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    s->scene_ = std::make_unique<SceneRenderer>(s->renderer_, fonts);
    return s;
}

std::unique_ptr<Screen> Screen::offscreen(int width, int height, Fonts& fonts) {
    std::unique_ptr<Screen> s(new Screen);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s->surface_) throw std::runtime_error(std::string("cannot make a frame: ") + SDL_GetError());
    s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    if (!s->renderer_) throw std::runtime_error(std::string("cannot draw a frame: ") + SDL_GetError());
    s->scene_ = std::make_unique<SceneRenderer>(s->renderer_, fonts);
    return s;
}

Screen::~Screen() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

void Screen::draw(Object& root) { scene_->draw(root); }

void Screen::present() {
    SDL_RenderPresent(renderer_);
    ++presented_;
}

int Screen::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Screen::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Picture Screen::capture() const {
    Picture p;
    SDL_GetRendererOutputSize(renderer_, &p.width, &p.height);
    p.channels = 3;
    p.pixels.resize(size_t(p.width) * p.height * 3);
    if (p.pixels.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, p.pixels.data(), p.width * 3) != 0)
        return {};
    return p;
}

}  // namespace pt
