#pragma once
// A sprite's texture, kept in Sprite::backend and made on its first draw. A
// texture belongs to the renderer that made it: when that renderer goes, the
// texture is forgotten (SDL frees it with the renderer) and remade by the next.
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace pt {

struct Sprite;

// Lives as long as its renderer; textures keep a weak reference to it.
using RendererLife = std::shared_ptr<int>;

SDL_Texture* spriteTexture(SDL_Renderer* renderer, const RendererLife& life, const Sprite& sprite);

}  // namespace pt
