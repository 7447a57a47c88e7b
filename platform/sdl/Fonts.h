#pragma once
// The labels' font: Noto Sans CJK (found through fontconfig) or a file given on
// the command line, opened by SDL_ttf at each pixel size that labels ask for.
#include <map>
#include <optional>
#include <string>
#include <utility>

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
// Asks fontconfig for Noto Sans CJK KR, regular and bold (or any font that covers
// Hangul, kana and Latin); nullopt when no installed font covers them.
std::optional<FontFaces> findCjkFonts();

class Fonts {
public:
    // fontFile empty: look the font up. Throws std::runtime_error, saying what to
    // do, when the font cannot be opened or does not cover Hangul and kana.
    explicit Fonts(const std::string& fontFile = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font at this pixel size (at least 1); owned here.
    TTF_Font* at(int pixelSize, bool bold);
    const FontFile& regular() const { return regular_; }

private:
    TTF_Font* open(const FontFile& file, int pixelSize);
    FontFile regular_, bold_;
    bool boldFile_ = false;  // a real bold face; otherwise the regular one is emboldened
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace pt
