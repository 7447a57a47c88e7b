#include "platform/sdl/SpriteTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Resources.h"

namespace pt {

namespace {

// Enough for a picture drawn at a few sizes; a picture whose size is animated
// cycles through these rather than piling up copies.
constexpr size_t kScaledCopies = 4;

// The size and mirroring identify a scaled copy; lastUsed is the number of the frame that last
// asked for it. Memory is reckoned at four bytes a pixel: 100 x 50 counts as 20000.
struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0, flip = 0;
    uint64_t lastUsed = 0;
    size_t bytes() const { return size_t(w) * size_t(h) * 4; }
};

struct Holder;

}  // namespace

// Shared so that holders can watch it through weak pointers and tell whether their cache still
// exists.
struct SpriteTextures::State {
    SDL_Renderer* renderer;
    size_t budget = size_t(16) << 20;
    size_t bytes = 0;
    uint64_t frame = 0;
    bool wait = true, pending = false;
    std::vector<std::weak_ptr<Holder>> holders;
};

namespace {

using State = SpriteTextures::State;

struct Holder {
    std::weak_ptr<State> owner;
    Texture full;
    std::vector<Texture> scaled;
    int opaque = -1;       // not known yet
    bool standIn = false;  // made while the file was still to come

    // The file has landed since: what stood in for it goes.
    void dropStandIns(State& state, const Sprite& sprite) {
        if (!standIn || sprite.coming()) return;
        if (full.texture) drop(state, full);
        for (auto& s : scaled) drop(state, s);
        scaled.clear();
        standIn = false;
    }

    // Only this file writes the backend, so the cast is to what it wrote.
    static Holder* of(const std::shared_ptr<State>& state, const Sprite& sprite) {
        auto held = std::static_pointer_cast<Holder>(sprite.backend);
        // A holder made for another SpriteTextures is replaced, which frees its textures: a sprite
        // serves one cache at a time.
        if (held && held->owner.lock() == state) return held.get();
        auto holder = std::make_shared<Holder>();
        holder->owner = state;
        state->holders.push_back(holder);
        sprite.backend = holder;
        return holder.get();
    }
    // Leaves the entry in place with a null texture. Its size stays too, so the bytes taken off
    // equal those added when it was made.
    void drop(State& state, Texture& t) {
        SDL_DestroyTexture(t.texture);
        state.bytes -= t.bytes();
        t.texture = nullptr;
    }
    ~Holder() {
        auto state = owner.lock();
        // With the cache gone the renderer may be gone as well, and SDL_DestroyRenderer frees the
        // textures that are left.
        if (!state) return;
        if (full.texture) drop(*state, full);
        for (auto& s : scaled) drop(*state, s);
    }
};

SDL_Surface* surfaceOf(const Picture& p) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.pixels.data()), p.width,
                                              p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
}

bool usable(const Picture& p) {
    return p.width > 0 && p.height > 0 && p.channels == 4 &&
           p.pixels.size() >= size_t(p.width) * p.height * 4;
}

SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool allOpaque(const Picture& p) {
    for (size_t i = 3; i < p.pixels.size(); i += 4)
        if (p.pixels[i] != 255) return false;
    return true;
}

// Works in place. With 5 rows, a vertical flip swaps 0 with 4 and 1 with 3, and row 2 stays.
void mirror(SDL_Surface* s, int flip) {
    auto* px = static_cast<uint32_t*>(s->pixels);
    int stride = s->pitch / 4;
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) std::reverse(px + y * stride, px + y * stride + s->w);
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
}

SDL_Texture* makeFull(SDL_Renderer* renderer, const Picture& p) {
    SDL_Surface* surface = surfaceOf(p);
    SDL_Texture* texture = textureOf(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Scaled straight into the texture's own pixels: the picture's RGBA bytes are read
// as the renderer's ARGB (linear filtering treats each channel alike), and red and
// blue change places afterwards, so that no copy but the texture is ever made.
SDL_Texture* makeScaled(SDL_Renderer* renderer, const Picture& p, int w, int h, int flip) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.pixels.data()), p.width, p.height,
                                           32, p.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sized =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    const bool scaled =
        source && sized && SDL_SoftStretchLinear(source, nullptr, sized, nullptr) == 0;
    if (scaled) {
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch);
            for (int x = 0; x < w; ++x) std::swap(row[4 * x], row[4 * x + 2]);
        }
        mirror(sized, flip);
    }
    SDL_FreeSurface(sized);
    SDL_FreeSurface(source);
    SDL_UnlockTexture(texture);
    if (!scaled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The sprite's pixels for a new texture; none while its decoding thread has them,
// when the frame may not wait (it is then pending).
std::shared_ptr<const Picture> pixelsFor(State& state, const Sprite& sprite) {
    bool pending = false;
    auto pixels = sprite.pixels(state.wait ? nullptr : &pending);
    // Stays set until the next beginFrame, so one missing picture holds back the whole frame.
    if (pending) state.pending = true;
    return pixels;
}

// Lets go of the least recently drawn textures, none drawn in this frame, until
// `room` more bytes fit the budget: a new texture is made after the old ones have
// gone, so that what is kept and what a frame adds never add up past the budget.
void trim(State& state, size_t room) {
    if (state.bytes + room <= state.budget) return;
    struct Candidate {
        uint64_t lastUsed;
        std::shared_ptr<Holder> holder;
        int index;  // -1: the full-size texture
    };
    std::vector<Candidate> candidates;
    for (const auto& weak : state.holders) {
        auto holder = weak.lock();
        if (!holder) continue;
        if (holder->full.texture && holder->full.lastUsed != state.frame)
            candidates.push_back({holder->full.lastUsed, holder, -1});
        for (size_t i = 0; i < holder->scaled.size(); ++i)
            if (holder->scaled[i].lastUsed != state.frame)
                candidates.push_back({holder->scaled[i].lastUsed, holder, int(i)});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    for (auto& c : candidates) {
        if (state.bytes + room <= state.budget) break;
        Texture& t = c.index < 0 ? c.holder->full : c.holder->scaled[size_t(c.index)];
        c.holder->drop(state, t);
    }
    // The scaled copies dropped leave holes; the indices above are no longer needed.
    for (const auto& weak : state.holders)
        if (auto holder = weak.lock())
            std::erase_if(holder->scaled, [](const Texture& t) { return !t.texture; });
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : state_(std::make_shared<State>()) {
    state_->renderer = renderer;
}

SpriteTextures::~SpriteTextures() = default;

// A drawing left for its pictures never reaches endFrame and begins again with the same number, so
// the textures it already made still count as in use.
void SpriteTextures::beginFrame(uint64_t frame, bool wait) {
    state_->frame = frame;
    state_->wait = wait;
    state_->pending = false;
}

bool SpriteTextures::pending() const {
    return state_->pending;
}

bool SpriteTextures::opaque(const Sprite& sprite) {
    Holder* holder = Holder::of(state_, sprite);
    if (holder->opaque < 0)
        holder->opaque = sprite.file ? sprite.file->header.opaque : allOpaque(sprite.picture);
    return holder->opaque > 0;
}

SpriteTexture SpriteTextures::full(const Sprite& sprite) {
    State& state = *state_;
    Holder* holder = Holder::of(state_, sprite);
    holder->dropStandIns(state, sprite);
    if (!holder->full.texture) {
        // A stand-in is one pixel, or none: no room to make for it.
        if (sprite.coming())
            holder->standIn = true;
        else
            trim(state,
                 size_t(std::max(sprite.width(), 0)) * size_t(std::max(sprite.height(), 0)) * 4);
        auto pixels = pixelsFor(state, sprite);
        if (!pixels || !usable(*pixels)) return {};
        SDL_Texture* texture = makeFull(state.renderer, *pixels);
        if (!texture) return {};
        holder->full = {texture, pixels->width, pixels->height, 0, 0};
        state.bytes += holder->full.bytes();
    }
    holder->full.lastUsed = state.frame;
    return {holder->full.texture, opaque(sprite)};
}

SpriteTexture SpriteTextures::scaled(const Sprite& sprite, int w, int h, int flip) {
    State& state = *state_;
    if (w <= 0 || h <= 0) return {};
    Holder* holder = Holder::of(state_, sprite);
    holder->dropStandIns(state, sprite);
    for (auto& s : holder->scaled)
        if (s.w == w && s.h == h && s.flip == flip) {
            s.lastUsed = state.frame;
            return {s.texture, opaque(sprite)};
        }
    if (sprite.coming())
        holder->standIn = true;
    else
        trim(state, size_t(w) * size_t(h) * 4);
    auto pixels = pixelsFor(state, sprite);
    if (!pixels || !usable(*pixels)) return {};
    SDL_Texture* texture = makeScaled(state.renderer, *pixels, w, h, flip);
    if (!texture) return {};
    if (holder->scaled.size() >= kScaledCopies) {
        auto oldest = holder->scaled.end();
        for (auto it = holder->scaled.begin(); it != holder->scaled.end(); ++it)
            if (it->lastUsed != state.frame &&
                (oldest == holder->scaled.end() || it->lastUsed < oldest->lastUsed))
                oldest = it;
        if (oldest != holder->scaled.end()) {
            holder->drop(state, *oldest);
            holder->scaled.erase(oldest);
        }
    }
    holder->scaled.push_back({texture, w, h, flip, state.frame});
    state.bytes += holder->scaled.back().bytes();
    return {texture, opaque(sprite)};
}

void SpriteTextures::endFrame() {
    State& state = *state_;
    std::erase_if(state.holders, [](const std::weak_ptr<Holder>& h) { return h.expired(); });
    trim(state, 0);
}

void SpriteTextures::setBudget(size_t bytes) {
    state_->budget = bytes;
}

size_t SpriteTextures::bytes() const {
    return state_->bytes;
}

}  // namespace pt
