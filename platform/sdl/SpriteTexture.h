#pragma once
// Sprites' textures, made on first draw from their pixels and kept in
// Sprite::backend, within a byte budget: once the textures kept pass it, the
// least recently drawn go (never one drawn in the frame being listed), to be
// made again from the picture should it be drawn again. A texture belongs to the
// renderer that made it: when that renderer goes, its textures are forgotten
// (SDL frees them with the renderer) and remade by the next.
//
// A GPU scales and mirrors for free, so it gets the picture itself. SDL's
// software renderer would scale (and mirror) every picture again in every
// frame; it gets copies made once at the size they are drawn, so that a frame
// is plain copies, and the picture at its own size only when it is drawn so.
#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace pt {

struct Sprite;

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel of the picture is opaque: no blending needed
};

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A frame's listing starts. With `wait` false a texture whose picture is still
    // on its decoding thread is none yet, and pending() says so for this frame.
    void beginFrame(uint64_t frame, bool wait);
    bool pending() const;
    // The picture at its own size.
    SpriteTexture full(const Sprite& sprite);
    // The picture scaled to w x h pixels and mirrored as `flip` says (SDL_RendererFlip
    // bits). The few sizes a sprite was drawn at lately are kept.
    SpriteTexture scaled(const Sprite& sprite, int w, int h, int flip);
    // Every pixel opaque: a file without alpha, or a made picture all of whose alpha is full.
    bool opaque(const Sprite& sprite);
    // Lets go of the least recently drawn textures, none drawn in this frame, until
    // the rest fit the budget.
    void endFrame();

    void setBudget(size_t bytes);
    size_t bytes() const;  // of the textures kept, as pixels (4 bytes each)

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace pt
