#pragma once
// Label textures, rendered once per text and style and reused while they stay
// in use. The rendered text is white: the label's colour is applied as it
// draws, so a colour change (a fade, say) renders no text again. A GPU applies
// the colour for free; for SDL's software renderer, which would blend every
// pixel through the colour in every frame, the few colours a label was drawn in
// lately are kept as coloured copies (and the white text only as the surface
// they are coloured from). Texts unused for ten seconds of frames go, and the
// least recently used go sooner once those kept pass a byte budget.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pt {

class Fonts;
class Label;

struct LabelTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool coloured = false;       // the label's colour is in the texture already
    uint32_t argb = 0;           // that colour
    const void* text = nullptr;  // the same for every texture of one text and style
};

class LabelTextures {
public:
    LabelTextures(SDL_Renderer* renderer, Fonts& fonts, bool colouredCopies)
        : renderer_(renderer), fonts_(fonts), colouredCopies_(colouredCopies) {}
    ~LabelTextures();
    LabelTextures(const LabelTextures&) = delete;
    LabelTextures& operator=(const LabelTextures&) = delete;

    // The label drawn at `pixelsPerUnit`, wrapped to boxWidth pixels unless it does not
    // wrap (a label that shrinks to fit is drawn smaller to fit them instead). Good until the frame
    // ends; a text is kept for ten seconds of frames after its last use.
    LabelTexture get(const Label& label, float pixelsPerUnit, int boxWidth);
    // Called once per drawn frame: textures unused for a while, or past the budget, are freed.
    void endFrame();
    size_t bytes() const { return bytes_; }  // of the textures and surfaces kept, as pixels

private:
    using Key = std::tuple<std::string, int, bool, int, int, float, float, int, bool>;
    struct Coloured {
        uint32_t argb;
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    struct Entry {
        LabelTexture white;
        SDL_Surface* surface = nullptr;  // kept for coloured copies
        std::vector<Coloured> coloured;
        uint64_t lastUsed = 0;
        size_t bytes() const;
    };
    void render(Entry& entry, const Label& label, int pixelSize, int wrapWidth, int fitWidth);
    SDL_Texture* colouredCopy(Entry& entry, uint32_t argb);
    void release(Entry& entry);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    bool colouredCopies_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};

}  // namespace pt
