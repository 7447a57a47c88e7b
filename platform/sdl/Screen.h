#pragma once
// Where frames go: a resizable window (a GPU's renderer with vsync, SDL's
// software one where there is no GPU or only a software rasteriser; see
// RendererChoice.h), or an offscreen surface drawn by SDL's software renderer
// for headless runs. Either way a frame can be read back as
// a 24-bit RGB picture at the output's pixel size.
#include <memory>
#include <string>

#include "platform/Png.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/WindowPlace.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace pt {

class Fonts;
class Object;

class Screen {
public:
    // Needs SDL's video subsystem. Throws std::runtime_error when no window can be made.
    // The window opens at `place` (centred when it holds no position), full screen if it says so.
    static std::unique_ptr<Screen> window(const std::string& title, const WindowPlace& place,
                                          Fonts& fonts,
                                          RendererChoice choice = RendererChoice::Auto);
    static std::unique_ptr<Screen> offscreen(int width, int height, Fonts& fonts);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Brings the frame up to the tree, drawing again only what changed (see
    // SceneRenderer.h); false when nothing did and there is nothing new to show,
    // or (unless `wait`) when a picture it needs is still being decoded.
    bool draw(Object& root, bool wait = false);
    // Shows the frame made by draw (a window only; offscreen frames are kept as drawn).
    void present();
    // The frame made by the last draw, as 24-bit RGB: all of it, or only the
    // canvas inside the letterbox's bars.
    Picture capture(bool canvasOnly = false);

    // Full screen on the window's display (the canvas letterboxed as in a window) or back
    // to the window as it was; nothing offscreen.
    void toggleFullscreen();
    bool fullscreen() const;
    // Brings the window up from minimised or behind others; nothing offscreen.
    void raise();
    // The window's size and position as a window (those it had before going full
    // screen while it is), and whether it is full screen.
    WindowPlace place() const;

    int pixelWidth() const;
    int pixelHeight() const;
    Letterbox letterbox() const { return scene_->letterbox(); }
    SDL_Window* sdlWindow() const { return window_; }
    SceneRenderer& renderer() { return *scene_; }
    uint64_t framesPresented() const { return presented_; }
    // SDL's name for the renderer ("software", "opengl", ...).
    std::string rendererName() const;

private:
    Screen() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    WindowPlace windowed_;  // the window's place before it went full screen
    uint64_t presented_ = 0;
};

}  // namespace pt
