/*
 * Renders label text to white blocks once, caches them by text and layout, and hands out textures
 * for the frame being built. get() finds or renders an entry and stamps it with the frame number;
 * with coloured copies on, it then asks colouredCopy() for a texture tinted from the entry's kept
 * surface. endFrame() advances the frame number and frees old entries, so it must run after the
 * frame's textures have been drawn. bytes_ follows the textures and surfaces as they are made and
 * freed, and the budget is judged by it.
 */
#include "platform/sdl/LabelTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Ui.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextWrap.h"

namespace pt {

namespace {
// Ten seconds of frames: a page shown again soon finds its texts ready.
constexpr uint64_t kKeepFrames = 600;
// A fading label cycles through these rather than piling up copies.
constexpr size_t kColouredCopies = 2;
// The texts of the page shown and of the one before.
constexpr size_t kBudget = size_t(4) << 20;

Uint8 byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

// The renderer must still exist here, since destroying an SDL renderer frees its textures too.
LabelTextures::~LabelTextures() {
    for (auto& [key, entry] : entries_) release(entry);
}

size_t LabelTextures::Entry::bytes() const {
    const size_t copies = (white.texture ? 1 : 0) + (surface ? 1 : 0) + coloured.size();
    return copies * size_t(white.width) * size_t(white.height) * 4;
}

void LabelTextures::release(Entry& entry) {
    // Counted first, while the pointers still tell what the entry holds. They are not cleared
    // afterwards, so the entry must be dropped right after its release.
    bytes_ -= entry.bytes();
    SDL_DestroyTexture(entry.white.texture);
    SDL_FreeSurface(entry.surface);
    for (auto& c : entry.coloured) SDL_DestroyTexture(c.texture);
}

LabelTexture LabelTextures::get(const Label& label, float pixelsPerUnit, int boxWidth) {
    if (label.text.empty()) return {};
    int pixelSize = std::max(1, int(std::lround(label.fontSize * pixelsPerUnit)));
    // Zero stands for no wrapping, and below for no fitting. The box width thus enters the key
    // only for labels whose layout depends on it; the others share one entry across box widths.
    const int wrapWidth = label.wrap ? boxWidth : 0;
    const int fitWidth = !label.wrap && label.shrinkToFit ? std::max(1, boxWidth) : 0;
    Key key{label.text,        pixelSize,     label.bold, wrapWidth,     int(label.align),
            label.lineSpacing, label.lineGap, fitWidth,   label.balanced};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(key, Entry{}).first;
        render(it->second, label, pixelSize, wrapWidth, fitWidth);
        bytes_ += it->second.bytes();
    }
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    LabelTexture made = entry.white;
    // Map nodes do not move, so this address holds for as long as the entry does.
    made.text = &entry;
    if (!colouredCopies_ || !entry.surface) return made;
    uint32_t argb = uint32_t(byte(label.color.a)) << 24 | uint32_t(byte(label.color.r)) << 16 |
                    uint32_t(byte(label.color.g)) << 8 | byte(label.color.b);
    if (SDL_Texture* coloured = colouredCopy(entry, argb)) {
        made.texture = coloured;
        made.coloured = true;
        made.argb = argb;
    }
    return made;
}

SDL_Texture* LabelTextures::colouredCopy(Entry& entry, uint32_t argb) {
    for (auto& c : entry.coloured)
        if (c.argb == argb) {
            c.lastUsed = frame_;
            return c.texture;
        }
    SDL_Surface* copy = SDL_DuplicateSurface(entry.surface);
    if (!copy) return nullptr;
    // White text times the colour: the colour where there is ink, its alpha scaled by the ink's.
    uint32_t rgb = argb & 0xFFFFFF, alpha = argb >> 24;
    auto* px = static_cast<uint32_t*>(copy->pixels);
    for (int y = 0; y < copy->h; ++y)
        for (int x = 0; x < copy->w; ++x) {
            // The pitch is in bytes and a pixel takes 4, hence the division.
            uint32_t& p = px[y * (copy->pitch / 4) + x];
            // Adding 127 rounds to the nearest: ink 128 under alpha 128 gives (16384 + 127) / 255
            // = 64.
            p = ((p >> 24) * alpha + 127) / 255 << 24 | rgb;
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (entry.coloured.size() >= kColouredCopies) {
        // Never one used in this frame: the frame has not been drawn yet.
        auto oldest = entry.coloured.end();
        for (auto it = entry.coloured.begin(); it != entry.coloured.end(); ++it)
            if (it->lastUsed != frame_ &&
                (oldest == entry.coloured.end() || it->lastUsed < oldest->lastUsed))
                oldest = it;
        if (oldest != entry.coloured.end()) {
            SDL_DestroyTexture(oldest->texture);
            entry.coloured.erase(oldest);
            bytes_ -= size_t(entry.white.width) * size_t(entry.white.height) * 4;
        }
    }
    // A third colour within one frame is added without dropping another, so the list can grow past
    // kColouredCopies.
    entry.coloured.push_back({argb, texture, frame_});
    bytes_ += size_t(entry.white.width) * size_t(entry.white.height) * 4;
    return texture;
}

void LabelTextures::endFrame() {
    const uint64_t drawn = frame_++;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last used in frame 10 goes when frame_ reaches 611.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Texts of the frame just drawn are spared, so when they alone exceed the budget the loop
    // stops above it.
    while (bytes_ > kBudget) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed != drawn &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) break;
        release(oldest->second);
        entries_.erase(oldest);
    }
}

void LabelTextures::render(Entry& entry, const Label& label, int pixelSize, int wrapWidth,
                           int fitWidth) {
    TTF_Font* font = fonts_.at(pixelSize, label.bold);
    if (!font) return;
    // Holds font by reference, so it measures at the smaller size once the loop below has changed
    // it.
    MeasureText measure = [&font](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return float(w);
    };
    // A counter's largest values: a smaller size, in proportion first, then a pixel at a time.
    auto widest = [&] {
        float w = 0;
        for (const std::string& line : label.lines()) w = std::max(w, measure(line));
        return w;
    };
    for (float w = fitWidth > 0 ? widest() : 0; w > float(fitWidth) && pixelSize > 1;
         w = widest()) {
        // At 40 pixels, with a width of 130 and 100 to fit, the next size is 30. The upper clamp
        // makes each pass at least one pixel smaller, so the loop ends.
        const int scaled = int(std::floor(float(pixelSize) * float(fitWidth) / w));
        pixelSize = std::clamp(scaled, 1, pixelSize - 1);
        font = fonts_.at(pixelSize, label.bold);
        if (!font) return;
    }
    std::vector<SDL_Surface*> lines;
    int width = 0;
    for (const std::string& line : label.lines())
        for (const std::string& piece :
             (label.balanced ? wrapLineBalanced : wrapLine)(line, float(wrapWidth), measure)) {
            // An empty piece is kept as a null, so a blank line still takes up its row.
            SDL_Surface* s =
                piece.empty() ? nullptr
                              : TTF_RenderUTF8_Blended(font, piece.c_str(), {255, 255, 255, 255});
            lines.push_back(s);
            if (s) width = std::max(width, s->w);
        }
    // The gap is in hundredths of the final pixel size: a gap of 10 at 40 pixels adds 4 to the
    // spaced line skip.
    int skip = std::max(1, int(std::lround(TTF_FontLineSkip(font) * label.lineSpacing +
                                           label.lineGap * pixelSize / 100.0f)));
    // The last row needs the font's height and not a whole skip: 3 rows with a skip of 62 and a
    // height of 58 make 182.
    int height = skip * int(lines.size() - 1) + TTF_FontHeight(font);
    if (width > 0 && height > 0) {
        SDL_Surface* block =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        // Transparent white, so the glyphs' soft edges blend to white and not to grey.
        SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i]) continue;
            int x = label.align == Align::Left    ? 0
                    : label.align == Align::Right ? width - lines[i]->w
                                                  : (width - lines[i]->w) / 2;
            SDL_Rect at{x, int(i) * skip, lines[i]->w, lines[i]->h};
            SDL_SetSurfaceBlendMode(lines[i], SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(lines[i], nullptr, block, &at);
        }
        // Coloured copies are all that the software renderer draws: the white text
        // stays a surface to colour them from.
        if (!colouredCopies_) {
            entry.white.texture = SDL_CreateTextureFromSurface(renderer_, block);
            if (entry.white.texture)
                SDL_SetTextureBlendMode(entry.white.texture, SDL_BLENDMODE_BLEND);
        }
        entry.white.width = width;
        entry.white.height = height;
        if (colouredCopies_)
            entry.surface = block;
        else
            SDL_FreeSurface(block);
    }
    for (SDL_Surface* s : lines) SDL_FreeSurface(s);
}

}  // namespace pt
