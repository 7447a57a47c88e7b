#pragma once
// Label textures, rendered once per text and style and reused while they stay
// in use. The texture is white: the label's colour is applied when it draws, so
// a colour change (a fade, say) renders nothing again.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace pt {

class Fonts;
class Label;

struct LabelTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class LabelTextures {
public:
    LabelTextures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~LabelTextures();
    LabelTextures(const LabelTextures&) = delete;
    LabelTextures& operator=(const LabelTextures&) = delete;

    // The label drawn at `pixelsPerUnit`, wrapped to wrapWidth pixels (<= 0: no wrapping).
    LabelTexture get(const Label& label, float pixelsPerUnit, int wrapWidth);
    // Called once per drawn frame: textures unused for a while are freed.
    void endFrame();

private:
    using Key = std::tuple<std::string, int, bool, int, int, float>;
    struct Entry {
        LabelTexture made;
        uint64_t lastUsed = 0;
    };
    LabelTexture render(const Label& label, int pixelSize, int wrapWidth);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace pt
