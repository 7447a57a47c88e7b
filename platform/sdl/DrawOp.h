#pragma once
// One copy of a texture into the frame, as the scene renderer makes it, and
// what a frame's copies say about the pixels that changed since the last one.
//
// Two copies that compare equal draw the same pixels: the texture's source (a
// sprite or a label's text, kept alive so its address cannot be taken by
// another), the variant of it, where it lands, the mirroring, the colour and
// blending, and the clip. Nothing is known of the objects that made them, so
// whatever changes in the scene (an animator, a tween, a new picture or text,
// an object switched on or off, a page opened) is found the same way.
#include <SDL_blendmode.h>
#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace pt {

struct DrawOp {
    SDL_Texture* texture = nullptr;    // good only in the frame that made the op
    const void* source = nullptr;      // what the texture shows
    std::shared_ptr<const void> keep;  // holds the source while the op is remembered
    uint32_t variant = 0;              // a label's colour baked into its texture, say
    SDL_FRect to{};
    int flip = 0;               // SDL_RendererFlip bits
    uint32_t mod = 0xFFFFFFFF;  // colour and alpha applied as it draws, ARGB
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect clip{};
    SDL_Rect bounds{};  // every pixel it can touch: `to` grown to whole pixels, inside the clip

    bool sameLook(const DrawOp& other) const;
};

// Sets `bounds` from `to` and `clip`; false when nothing of the op can show.
bool placeBounds(DrawOp& op);

// The areas of the frame to redraw so that drawing only them over the last
// frame gives the pixels of drawing `now` whole: every copy that appeared,
// went or changed (where it was and where it is), and every copy that now
// draws before one it used to draw after. Overlapping areas are merged.
// A copy redrawn in part draws the same pixels there as drawn whole (SDL clips
// a scaled copy without moving its source), so the areas are exact. Returns
// false when they cover more than `maxShare` of the frame: it is cheaper whole.
bool changedAreas(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now, SDL_Rect frame,
                  double maxShare, std::vector<SDL_Rect>& areas);

}  // namespace pt
