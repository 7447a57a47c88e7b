/*
 * Opens at most one SDL_ttf font for regular and one for bold, and resizes it in place to the size
 * asked for. The constructor settles the files, then opens the regular face to prove that it
 * covers the probe characters; the bold one opens at its first use.
 */
#include "platform/sdl/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace pt {

namespace {

bool covers(TTF_Font* font) {
    for (char32_t c : kCjkProbe)
        if (!TTF_GlyphIsProvided32(font, c)) return false;
    return true;
}

}  // namespace

Fonts::Fonts(const std::string& fontFile) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    if (!fontFile.empty()) {
        regular_ = bold_ = {fontFile, 0};
    } else {
        auto found = findCjkFonts();
        if (!found) {
            // A constructor that throws never runs the destructor, so each failure after TTF_Init
            // shuts SDL_ttf down itself.
            TTF_Quit();
            throw std::runtime_error(
                "no installed font covers Hangul and kana: install Noto Sans CJK "
                "(Debian package fonts-noto-cjk) or pass --font FILE");
        }
        regular_ = found->regular;
        bold_ = found->bold;
        // Both parts count: a collection can hold regular and bold in one path under different
        // indexes.
        boldFile_ = bold_.path != regular_.path || bold_.index != regular_.index;
    }
    TTF_Font* probe = at(32, false);
    if (!probe || !covers(probe)) {
        std::string why = probe ? " does not cover Hangul and kana"
                                : std::string(" cannot be opened: ") + TTF_GetError();
        close();
        TTF_Quit();
        throw std::runtime_error("the font " + regular_.path + why +
                                 "; pass --font with a font that covers Korean and Japanese");
    }
}

Fonts::~Fonts() {
    close();
    TTF_Quit();
}

void Fonts::close() {
    for (Face& face : faces_) {
        if (face.font) TTF_CloseFont(face.font);
        face = {};
    }
}

TTF_Font* Fonts::at(int pixelSize, bool bold) {
    pixelSize = std::max(1, pixelSize);
    Face& face = faces_[bold ? 1 : 0];
    if (!face.font) {
        const FontFile& file = bold ? bold_ : regular_;
        face.font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
        if (!face.font) return nullptr;
        // This is a second opening of the regular file, so the style leaves the regular face
        // alone.
        if (bold && !boldFile_) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
        face.pixelSize = pixelSize;
    }
    if (face.pixelSize != pixelSize) {
        // On failure the recorded size stays as it was, so a later call for this size tries again.
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.pixelSize = pixelSize;
    }
    return face.font;
}

}  // namespace pt
