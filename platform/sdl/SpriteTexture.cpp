#include "platform/sdl/SpriteTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Resources.h"

namespace pt {

namespace {

// Enough for a picture drawn at a few sizes; a picture whose size is animated
// cycles through these rather than piling up copies.
constexpr size_t kScaledCopies = 4;

struct Scaled {
    int w, h, flip;
    SDL_Texture* texture;
    uint64_t lastUsed;
};

struct Holder {
    std::weak_ptr<int> owner;
    SDL_Texture* texture = nullptr;  // the picture at its own size, made when asked for
    bool opaque = false;
    std::vector<Scaled> scaled;
    ~Holder() {
        if (owner.expired()) return;
        if (texture) SDL_DestroyTexture(texture);
        for (auto& s : scaled) SDL_DestroyTexture(s.texture);
    }
};

SDL_Surface* surfaceOf(const Picture& p) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.pixels.data()), p.width, p.height, 32,
                                              p.width * 4, SDL_PIXELFORMAT_RGBA32);
}

SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Only this file writes the backend, so the cast is to what it wrote.
Holder* holderFor(const RendererLife& life, const Sprite& sprite) {
    auto held = std::static_pointer_cast<Holder>(sprite.backend);
    if (held && held->owner.lock() == life) return held.get();
    const Picture& p = sprite.pixels();
    if (p.width <= 0 || p.height <= 0 || p.channels != 4) return nullptr;
    auto holder = std::make_shared<Holder>();
    holder->owner = life;
    holder->opaque = true;
    for (size_t i = 3; i < p.pixels.size() && holder->opaque; i += 4) holder->opaque = p.pixels[i] == 255;
    sprite.backend = holder;
    return holder.get();
}

void mirror(SDL_Surface* s, int flip) {
    auto* px = static_cast<uint32_t*>(s->pixels);
    int stride = s->pitch / 4;
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) std::reverse(px + y * stride, px + y * stride + s->w);
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
}

// Scaled in the picture's own byte order (the filter treats the four channels
// alike), then only the copy is turned to ARGB8888, which SDL blends fastest:
// an animated size makes copies often, and a whole picture converted each time
// was most of their cost.
SDL_Texture* makeScaled(SDL_Renderer* renderer, const Picture& p, int w, int h, int flip) {
    SDL_Surface* source = surfaceOf(p);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* native = source && sized && SDL_SoftStretchLinear(source, nullptr, sized, nullptr) == 0
                              ? SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_ARGB8888, 0)
                              : nullptr;
    SDL_Texture* texture = nullptr;
    if (native) {
        mirror(native, flip);
        texture = textureOf(renderer, native);
    }
    SDL_FreeSurface(native);
    SDL_FreeSurface(sized);
    SDL_FreeSurface(source);
    return texture;
}

}  // namespace

// The software renderer draws copies at their sizes only: the picture at its own
// size would be one more copy of every picture drawn, so it is made only for the
// renderers that ask for it.
SpriteTexture spriteTexture(SDL_Renderer* renderer, const RendererLife& life, const Sprite& sprite) {
    Holder* h = holderFor(life, sprite);
    if (h && !h->texture) {
        SDL_Surface* surface = surfaceOf(sprite.pixels());
        h->texture = textureOf(renderer, surface);
        SDL_FreeSurface(surface);
    }
    return h && h->texture ? SpriteTexture{h->texture, h->opaque} : SpriteTexture{};
}

bool spriteOpaque(const RendererLife& life, const Sprite& sprite) {
    Holder* h = holderFor(life, sprite);
    return h && h->opaque;
}

SpriteTexture scaledSpriteTexture(SDL_Renderer* renderer, const RendererLife& life, const Sprite& sprite,
                                  int w, int h, int flip, uint64_t frame) {
    Holder* holder = holderFor(life, sprite);
    if (!holder || w <= 0 || h <= 0) return {};
    for (auto& s : holder->scaled)
        if (s.w == w && s.h == h && s.flip == flip) {
            s.lastUsed = frame;
            return {s.texture, holder->opaque};
        }
    SDL_Texture* texture = makeScaled(renderer, sprite.pixels(), w, h, flip);
    if (!texture) return {};
    if (holder->scaled.size() >= kScaledCopies) {
        auto oldest = holder->scaled.end();
        for (auto it = holder->scaled.begin(); it != holder->scaled.end(); ++it)
            if (it->lastUsed != frame && (oldest == holder->scaled.end() || it->lastUsed < oldest->lastUsed))
                oldest = it;
        if (oldest != holder->scaled.end()) {
            SDL_DestroyTexture(oldest->texture);
            holder->scaled.erase(oldest);
        }
    }
    holder->scaled.push_back({w, h, flip, texture, frame});
    return {texture, holder->opaque};
}

}  // namespace pt
