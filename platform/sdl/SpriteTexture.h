#pragma once
// A sprite's textures, kept in Sprite::backend and made on first draw. A
// texture belongs to the renderer that made it: when that renderer goes, the
// texture is forgotten (SDL frees it with the renderer) and remade by the next.
//
// A GPU scales and mirrors for free, so it gets the picture itself. SDL's
// software renderer would scale (and mirror) every picture again in every
// frame; it gets copies made once at the size they are drawn, so that a frame
// is plain copies.
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace pt {

struct Sprite;

// Lives as long as its renderer; textures keep a weak reference to it.
using RendererLife = std::shared_ptr<int>;

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel of the picture is opaque: no blending needed
};

// Every pixel of the picture is opaque (no texture made for it).
bool spriteOpaque(const RendererLife& life, const Sprite& sprite);
// The picture at its own size.
SpriteTexture spriteTexture(SDL_Renderer* renderer, const RendererLife& life, const Sprite& sprite);
// The picture scaled to w x h pixels and mirrored as `flip` says (SDL_RendererFlip bits).
// The few sizes a sprite was drawn at lately are kept; one drawn in this `frame` is never
// let go in it, so a frame's copies all stay good until it is drawn.
SpriteTexture scaledSpriteTexture(SDL_Renderer* renderer, const RendererLife& life, const Sprite& sprite,
                                  int w, int h, int flip, uint64_t frame);

}  // namespace pt
