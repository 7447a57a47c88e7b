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
}

LabelTextures::~LabelTextures() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.made.texture);
}

LabelTexture LabelTextures::get(const Label& label, float pixelsPerUnit, int wrapWidth) {
    if (label.text.empty()) return {};
    int pixelSize = std::max(1, int(std::lround(label.fontSize * pixelsPerUnit)));
    if (!label.wrap) wrapWidth = 0;
    Key key{label.text, pixelSize, label.bold, wrapWidth, int(label.align), label.lineSpacing};
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{render(label, pixelSize, wrapWidth)}).first;
    it->second.lastUsed = frame_;
    return it->second.made;
}

void LabelTextures::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.made.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

LabelTexture LabelTextures::render(const Label& label, int pixelSize, int wrapWidth) {
    TTF_Font* font = fonts_.at(pixelSize, label.bold);
    if (!font) return {};
    MeasureText measure = [font](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return float(w);
    };
    std::vector<SDL_Surface*> lines;
    int width = 0;
    for (const std::string& line : label.lines())
        for (const std::string& piece : wrapLine(line, float(wrapWidth), measure)) {
            SDL_Surface* s = piece.empty() ? nullptr
                                           : TTF_RenderUTF8_Blended(font, piece.c_str(), {255, 255, 255, 255});
            lines.push_back(s);
            if (s) width = std::max(width, s->w);
        }
    int skip = std::max(1, int(std::lround(TTF_FontLineSkip(font) * label.lineSpacing)));
    int height = skip * int(lines.size() - 1) + TTF_FontHeight(font);
    LabelTexture made;
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        // Transparent white, so the glyphs' soft edges blend to white and not to grey.
        SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i]) continue;
            int x = label.align == Align::Left     ? 0
                    : label.align == Align::Right ? width - lines[i]->w
                                                   : (width - lines[i]->w) / 2;
            SDL_Rect at{x, int(i) * skip, lines[i]->w, lines[i]->h};
            SDL_SetSurfaceBlendMode(lines[i], SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(lines[i], nullptr, block, &at);
        }
        made.texture = SDL_CreateTextureFromSurface(renderer_, block);
        if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        made.width = width;
        made.height = height;
        SDL_FreeSurface(block);
    }
    for (SDL_Surface* s : lines) SDL_FreeSurface(s);
    return made;
}

}  // namespace pt
