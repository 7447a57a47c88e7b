#pragma once
// Draws a scene into an SDL renderer: the 1080 x 1920 canvas letterboxed to the
// output, objects in draw order, scroll views clipped, images (tint, alpha,
// mirroring), sliders and labels.
//
// The frame is kept in a texture of the output's size and only what changed is
// drawn again: each draw lists its copies (DrawOp.h), compares them with the
// last frame's and redraws just the areas that differ, everything in them in
// order over black, so the result is the same pixels as a whole redraw. The
// whole frame is redrawn the first time, when the output changes size, when
// much of it changed (a page opened) and after invalidate().
//
// Pictures decoded on their own thread (Resources::decodeInBackground) may not
// be ready when a page first shows them: the frame is then left as it was, and
// drawn once they are (within a quarter of a second, after which the drawing
// waits for them), so nothing ever shows without its pictures.
#include <SDL_rect.h>

#include <memory>
#include <vector>

#include "platform/Layout.h"
#include "platform/Png.h"
#include "platform/sdl/DrawOp.h"
#include "platform/sdl/LabelTextures.h"
#include "platform/sdl/SpriteTexture.h"

struct SDL_Renderer;
struct SDL_Texture;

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

    // Brings the frame up to the tree under root and puts it on the output (not
    // yet shown). False when nothing changed, or when a picture it needs is still
    // being decoded and `wait` is false: the output is left alone.
    bool draw(Object& root, bool wait = false);
    // The next draw redraws the whole frame (its pixels were lost, or a benchmark wants it).
    void invalidate() { whole_ = true; }
    // The frame as last drawn, 24-bit RGB at the output's size, or only the
    // canvas's part of it (the letterbox's bars left out).
    Picture readFrame(bool canvasOnly = false);
    // Pixels drawn again by the last draw: 0 when nothing had changed.
    long redrawnPixels() const { return redrawn_; }

    Letterbox letterbox() const;
    LabelTextures& labels() { return labels_; }
    SpriteTextures& sprites() { return sprites_; }

private:
    struct PixelRect {
        float x, y, w, h;
    };
    PixelRect toPixels(const Rect& r) const;
    std::vector<DrawOp> collect(Object& root);
    size_t firstSeen(const std::vector<DrawItem>& items);
    void setClip(const DrawItem& item);
    void addImage(const DrawItem& item);
    void addSlider(const DrawItem& item);
    void addLabel(const DrawItem& item);
    void addSprite(const std::shared_ptr<const Sprite>& sprite, const Rgba& colour,
                   const PixelRect& to, const DrawItem& item);
    void add(DrawOp op);
    bool ensureFrame(int w, int h);
    void paint(const DrawOp& op, const SDL_Rect& area);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    LabelTextures labels_;
    Letterbox box_;
    bool prescale_ = false;  // SDL's software renderer: see SpriteTexture.h
    SDL_Rect clip_{};        // the clip of the item being listed
    std::vector<DrawOp> listing_, last_;
    SDL_Texture* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
    bool whole_ = true;
    long redrawn_ = 0;
    uint64_t frames_ = 0;
    uint64_t heldSince_ = 0;  // SDL ticks of the first drawing left for pictures, 0 when none is
};

}  // namespace pt
