#include "platform/sdl/Screen.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/sdl/RendererProbe.h"

namespace pt {

namespace {

// How much of a window must lie on a display to be found there, in pixels a side.
constexpr int kOnScreen = 64;

// A remembered position on a display that is no longer there (unplugged, or
// smaller now) would open the window out of sight: it is centred instead.
bool onSomeDisplay(const WindowPlace& place) {
    const SDL_Rect window{place.x, place.y, place.width, place.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, overlap;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 &&
            SDL_IntersectRect(&window, &bounds, &overlap) && overlap.w >= kOnScreen &&
            overlap.h >= kOnScreen)
            return true;
    }
    return false;
}

// The usable area of the display the window opens on: the one its place lies on most, else the
// first.
DisplayArea displayFor(const WindowPlace& place) {
    const SDL_Rect window{place.x, place.y, place.width, place.height};
    int best = 0, most = 0;
    for (int i = 0; place.placed && i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, overlap;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 &&
            SDL_IntersectRect(&window, &bounds, &overlap) && overlap.w * overlap.h > most)
            best = i, most = overlap.w * overlap.h;
    }
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(best, &bounds) != 0) return {};
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

SDL_Window* openWindow(const std::string& title, const WindowPlace& place,
                       bool highDensity = true) {
    // Hidden until its renderer is settled: choosing may take a second window.
    const bool placed = place.placed && onSomeDisplay(place);
    const int x = placed ? place.x : int(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? place.y : int(SDL_WINDOWPOS_CENTERED);
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | (highDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    if (place.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), x, y, place.width, place.height, flags);
    if (!w) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    return w;
}

// A software frame is as large as the window's surface; where that counts points
// while the window has more pixels (a browser's high-density canvas), the frame
// would fill only its corner.
bool surfaceCoversPart(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    return surface && (surface->w < w || surface->h < h);
}

}  // namespace

std::unique_ptr<Screen> Screen::window(const std::string& title, const WindowPlace& remembered,
                                       Fonts& fonts, RendererChoice choice) {
    // A remembered size larger than this display (another monitor's, or a damaged file) fits it.
    const WindowPlace place = fitToDisplay(remembered, displayFor(remembered));
    std::unique_ptr<Screen> s(new Screen);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s->windowed_ = place;
    s->window_ = openWindow(title, place);
    if (choice != RendererChoice::Software) {
        s->renderer_ = SDL_CreateRenderer(s->window_, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        bool software =
            s->renderer_ && drawsInSoftware(s->renderer_);  // SDL_RENDER_DRIVER asked for it
        if (s->renderer_ && choice == RendererChoice::Auto && !software) {
            std::string gl = openGlRenderer(s->renderer_);
            software = isSoftwareRasteriser(gl);
            if (software)
                log("OpenGL here is " + gl +
                    ", a software rasteriser: drawing with SDL's software renderer");
        }
        if (software) {
            // A fresh window, without the OpenGL one's context.
            SDL_DestroyRenderer(s->renderer_);
            SDL_DestroyWindow(s->window_);
            s->renderer_ = nullptr;
            s->window_ = openWindow(title, place);
        }
    }
    if (!s->renderer_) {
        // Else SDL shows the software renderer's frames through an OpenGL texture, which
        // on a software rasteriser costs more than drawing them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
        if (s->renderer_ && surfaceCoversPart(s->window_)) {
            // Then the window is made at its point size, which the system scales up whole.
            SDL_DestroyRenderer(s->renderer_);
            SDL_DestroyWindow(s->window_);
            s->window_ = openWindow(title, place, false);
            s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!s->renderer_)
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    s->scene_ = std::make_unique<SceneRenderer>(s->renderer_, fonts);
    SDL_ShowWindow(s->window_);
    return s;
}

std::unique_ptr<Screen> Screen::offscreen(int width, int height, Fonts& fonts) {
    std::unique_ptr<Screen> s(new Screen);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s->surface_)
        throw std::runtime_error(std::string("cannot make a frame: ") + SDL_GetError());
    s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    if (!s->renderer_)
        throw std::runtime_error(std::string("cannot draw a frame: ") + SDL_GetError());
    s->scene_ = std::make_unique<SceneRenderer>(s->renderer_, fonts);
    return s;
}

Screen::~Screen() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Screen::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

bool Screen::draw(Object& root, bool wait) {
    return scene_->draw(root, wait);
}

void Screen::present() {
    SDL_RenderPresent(renderer_);
    ++presented_;
}

bool Screen::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowPlace Screen::place() const {
    WindowPlace now = windowed_;
    now.fullscreen = fullscreen();
    if (window_ && !now.fullscreen) {
        SDL_GetWindowSize(window_, &now.width, &now.height);
        SDL_GetWindowPosition(window_, &now.x, &now.y);
        // The frame's corner, which is where a window manager puts a new window: the
        // client's would open it lower by the title bar at every start.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0)
            now.x -= left, now.y -= top;
        now.placed = true;
    }
    return now;
}

void Screen::raise() {
    if (!window_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void Screen::toggleFullscreen() {
    if (!window_) return;
    const bool full = !fullscreen();
    if (full) windowed_ = place();
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log(std::string("cannot change to full screen: ") + SDL_GetError());
        return;
    }
    // The window comes back at the size and place it had.
    if (!full) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        if (windowed_.placed) SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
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

Picture Screen::capture(bool canvasOnly) {
    return scene_->readFrame(canvasOnly);
}

}  // namespace pt
