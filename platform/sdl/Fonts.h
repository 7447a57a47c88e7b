#pragma once
// The labels' font: Noto Sans CJK (looked up, see findCjkFonts) or a file given on
// the command line, opened by SDL_ttf once per face and set to the pixel size
// that each label asks for (a face opened per size holds a quarter of a megabyte
// of tables each, and a label whose scale is animated asks for dozens of sizes).
#include <optional>
#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace pt {

struct FontFile {
    std::string path;
    int index = 0;  // the face inside a collection (.ttc)
};

struct FontFaces {
    FontFile regular, bold;
};
// Hangul, hiragana, katakana, a kanji and Latin: every script the game writes in.
inline constexpr char32_t kCjkProbe[] = {0xAC00, 0xD55C, 0x3042, 0x30A2, 0x6F22, 'A'};
// Noto Sans CJK KR, regular and bold (or any font that covers Hangul, kana and
// Latin); nullopt when there is none. The desktop asks fontconfig
// (FontLookup.cpp), the page has the fonts it ships.
std::optional<FontFaces> findCjkFonts();

class Fonts {
public:
    // fontFile empty: look the font up. Throws std::runtime_error, saying what to
    // do, when the font cannot be opened or does not cover Hangul and kana.
    explicit Fonts(const std::string& fontFile = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at this pixel size (at least 1); owned here, and at this size until
    // the next call.
    TTF_Font* at(int pixelSize, bool bold);
    const FontFile& regular() const { return regular_; }

private:
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    void close();
    FontFile regular_, bold_;
    bool boldFile_ = false;  // a real bold face; otherwise the regular one is emboldened
    Face faces_[2];          // regular, bold
};

}  // namespace pt
