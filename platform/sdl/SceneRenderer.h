#pragma once
// Draws a scene into an SDL renderer: the 1080 x 1920 canvas letterboxed to the
// output, objects in draw order, scroll views clipped, images (tint, alpha,
// mirroring), sliders and labels.
#include <SDL_rect.h>

#include <memory>
#include <optional>

#include "platform/Layout.h"
#include "platform/sdl/LabelTextures.h"
#include "platform/sdl/SpriteTexture.h"

struct SDL_Renderer;

namespace pt {

class Fonts;
class Object;
struct Rgba;
struct Sprite;
struct DrawItem;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, Fonts& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output and draws the tree under root into it (not yet shown).
    void draw(Object& root);
    Letterbox letterbox() const;
    LabelTextures& labels() { return labels_; }

private:
    struct PixelRect {
        float x, y, w, h;
    };
    PixelRect toPixels(const Rect& r) const;
    void setClip(const DrawItem& item);
    void drawImage(const DrawItem& item);
    void drawSlider(const DrawItem& item);
    void drawLabel(const DrawItem& item);
    void copy(SDL_Texture* texture, const PixelRect& to, const DrawItem& item);
    void copySprite(const Sprite& sprite, const Rgba& colour, const PixelRect& to, const DrawItem& item);

    SDL_Renderer* renderer_;
    // Reset before the renderer goes, so sprites drop their textures quietly.
    RendererLife life_;
    LabelTextures labels_;
    Letterbox box_;
    bool prescale_ = false;  // SDL's software renderer: see SpriteTexture.h
    std::optional<SDL_Rect> clip_;  // the clip set last in this frame
};

}  // namespace pt
