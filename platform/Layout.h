#pragma once
// Where objects are on the 1080 x 1920 layout canvas, in what order they draw,
// and how the canvas maps onto a screen of any pixel size. The renderer and the
// input share these, so what is hit is always what was drawn.
#include <vector>

#include "platform/Math.h"

namespace pt {

class Object;

constexpr float kLayoutWidth = 1080;
constexpr float kLayoutHeight = 1920;

// An axis-aligned rectangle in layout units (y up).
struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    bool empty() const { return right <= left || top <= bottom; }
    // Half-open, so two rectangles that touch never both take a point.
    bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= bottom && p.y < top; }
    Rect intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// The whole canvas: nothing outside it is drawn or hit.
constexpr Rect kCanvasRect{-kLayoutWidth / 2, -kLayoutHeight / 2, kLayoutWidth / 2,
                           kLayoutHeight / 2};

// world = origin + scale * local. A negative scale.x draws mirrored: rotationY
// turns the x axis by its cosine, so 180 degrees mirrors and 90 is edge-on.
struct Placement {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 apply(Vec2 local) const {
        return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
    }
};

Placement placementOf(const Object& object);
// The object's own size, or its picture's size when the size is zero.
Vec2 sizeOf(const Object& object);
Rect worldRect(const Object& object);

// One active object in draw order, with where it lands and the clip of the
// scroll views around it.
struct DrawItem {
    Object* object = nullptr;
    Rect rect;
    bool mirrorX = false, mirrorY = false;
    bool clipped = false;
    Rect clip;
};

// Canvases draw in ascending order (ties in tree order); inside each, objects
// draw in tree order; a nested canvas starts a layer of its own. Objects under
// no canvas belong to the root's layer, order 0.
std::vector<DrawItem> drawList(Object& root);

// The canvas scaled to fit a screen and centred, with bars on the spare sides.
struct Letterbox {
    float scale = 1;                 // pixels per layout unit
    float offsetX = 0, offsetY = 0;  // the canvas's top-left corner in pixels
    static Letterbox fit(int pixelWidth, int pixelHeight);
    Vec2 toPixels(Vec2 layout) const;
    Vec2 toLayout(Vec2 pixels) const;
};

}  // namespace pt
