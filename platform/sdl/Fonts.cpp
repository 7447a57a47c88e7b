/*
 * Finds a font that writes the needed scripts and hands it out at the pixel size asked for. The
 * constructor takes the given file or asks fontconfig through findCjkFonts(), then opens the
 * regular face with at() and tests it with covers(), throwing if either step fails. After that,
 * at() opens each weight on first use and resizes that one font in place, so a pointer it returned
 * earlier changes size with a later call for the same weight.
 */
#include "platform/sdl/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

namespace pt {

namespace {

// Hangul, hiragana, katakana, a kanji and Latin: every script the game writes in.
constexpr FcChar32 kNeeded[] = {0xAC00, 0xD55C, 0x3042, 0x30A2, 0x6F22, 'A'};

bool covers(TTF_Font* font) {
    for (FcChar32 c : kNeeded)
        if (!TTF_GlyphIsProvided32(font, c)) return false;
    return true;
}

}  // namespace

namespace {

std::optional<FontFile> match(bool bold) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK KR"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Coverage ranks above the family name, so a machine without Noto still gets
    // whatever font writes all three languages.
    FcCharSet* needed = FcCharSetCreate();
    for (FcChar32 c : kNeeded) FcCharSetAddChar(needed, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, needed);
    // Both substitutions have to be applied before FcFontMatch(), which expects a completed
    // pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    std::optional<FontFile> file;
    FcChar8* path = nullptr;
    FcCharSet* has = nullptr;
    // Fontconfig returns its nearest match even if that lacks some of the characters, so the
    // coverage is checked again here.
    if (found && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetCharSet(found, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetIsSubset(needed, has)) {
        int index = 0;
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // `path` points into `found`, so it is copied into a string before the pattern is
        // destroyed.
        file = FontFile{reinterpret_cast<const char*>(path), index};
    }
    if (found) FcPatternDestroy(found);
    FcCharSetDestroy(needed);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

// Fontconfig is only asked once, at start-up, so it is shut down again at once
// (it keeps its caches otherwise).
std::optional<FontFaces> findCjkFonts() {
    if (!FcInit()) return std::nullopt;
    std::optional<FontFaces> faces;
    // Without a bold match the regular file stands in for it. The constructor sees two equal faces
    // and leaves boldFile_ false, and at() then emboldens the regular one.
    if (auto regular = match(false)) faces = FontFaces{*regular, match(true).value_or(*regular)};
    FcFini();
    return faces;
}

Fonts::Fonts(const std::string& fontFile) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    if (!fontFile.empty()) {
        // One file serves both weights, so boldFile_ stays false and bold is synthesised.
        regular_ = bold_ = {fontFile, 0};
    } else {
        auto found = findCjkFonts();
        if (!found) {
            // A constructor that throws gets no destructor call, so SDL_ttf is shut down by hand
            // here and below.
            TTF_Quit();
            throw std::runtime_error(
                "no installed font covers Hangul and kana: install Noto Sans CJK "
                "(Debian package fonts-noto-cjk) or pass --font FILE");
        }
        regular_ = found->regular;
        bold_ = found->bold;
        boldFile_ = bold_.path != regular_.path || bold_.index != regular_.index;
    }
    // The probe is not wasted: it stays in faces_ as the regular face, and later calls resize it.
    TTF_Font* probe = at(32, false);
    if (!probe || !covers(probe)) {
        // The SDL error is read before close() and TTF_Quit(), which could replace it.
        std::string why = probe ? " does not cover Hangul and kana"
                                : std::string(" cannot be opened: ") + TTF_GetError();
        close();
        TTF_Quit();
        throw std::runtime_error("the font " + regular_.path + why +
                                 "; pass --font with a font that covers Korean and Japanese");
    }
}

Fonts::~Fonts() {
    // Fonts have to be closed while SDL_ttf is still running.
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
        if (bold && !boldFile_) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
        face.pixelSize = pixelSize;
    }
    if (face.pixelSize != pixelSize) {
        // On failure the old pixelSize stays recorded, so the next call for this size tries again.
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.pixelSize = pixelSize;
    }
    return face.font;
}

}  // namespace pt
