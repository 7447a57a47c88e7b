#include "platform/sdl/SpriteTexture.h"

#include <SDL.h>

#include "platform/Resources.h"

namespace pt {

namespace {

struct SpriteTextureHolder {
    std::weak_ptr<int> owner;
    SDL_Texture* texture = nullptr;
    ~SpriteTextureHolder() {
        if (!owner.expired()) SDL_DestroyTexture(texture);
    }
};

}  // namespace

SDL_Texture* spriteTexture(SDL_Renderer* renderer, const RendererLife& life, const Sprite& sprite) {
    // Only this file writes the backend, so the cast is to what it wrote.
    auto held = std::static_pointer_cast<SpriteTextureHolder>(sprite.backend);
    if (held && held->owner.lock() == life) return held->texture;
    const Picture& p = sprite.picture;
    if (p.width <= 0 || p.height <= 0 || p.channels != 4) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(p.pixels.data()), p.width, p.height, 32, p.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto holder = std::make_shared<SpriteTextureHolder>();
    holder->owner = life;
    holder->texture = texture;
    sprite.backend = holder;
    return texture;
}

}  // namespace pt
