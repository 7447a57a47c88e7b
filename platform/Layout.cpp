/*
 * Works out where objects land on the canvas and in what order they draw. Placements are composed
 * from the root down, each child applying its parent's origin and scale, and a rectangle comes
 * from a placement and a size. The walk files active objects into one layer per enabled canvas,
 * plus a base layer; drawList then sorts the layers and joins them.
 */
#include "platform/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

namespace pt {

Rect Rect::intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
           std::min(top, o.top)};
    // Rectangles that do not overlap would give a negative width or height; collapsing both axes
    // leaves one that contains no point.
    if (r.empty()) r.right = r.left, r.top = r.bottom;
    return r;
}

namespace {

Placement childPlacement(const Placement& parent, const Object& o) {
    // At 60 degrees the cosine is 0.5, so the object and its children draw at half width.
    float turn = std::cos(o.rotationY * std::numbers::pi_v<float> / 180.0f);
    // cos(180) is not exactly -1 in floats; snap so mirrored objects keep their size.
    if (std::abs(std::abs(turn) - 1) < 1e-6f) turn = turn < 0 ? -1.0f : 1.0f;
    Placement p;
    p.origin = parent.apply(o.position);
    p.scale = {parent.scale.x * o.scale.x * turn, parent.scale.y * o.scale.y};
    return p;
}

Rect rectAt(const Placement& p, Vec2 size) {
    // The absolute scale keeps mirroring from swapping left and right; the walk records the
    // mirroring separately in the DrawItem.
    float hw = std::abs(p.scale.x) * size.x / 2, hh = std::abs(p.scale.y) * size.y / 2;
    return {p.origin.x - hw, p.origin.y - hh, p.origin.x + hw, p.origin.y + hh};
}

struct Layer {
    int order;
    std::vector<DrawItem> items;
};

struct Walker {
    std::vector<Layer> layers;

    void walk(Object& o, const Placement& placed, size_t layer, bool clipped, Rect clip) {
        if (!o.activeInHierarchy()) return;
        if (auto* canvas = o.get<Canvas>(); canvas && canvas->enabled) {
            layers.push_back({canvas->order, {}});
            // An index and not a reference, since a nested canvas may grow the vector and move its
            // elements.
            layer = layers.size() - 1;
        }
        DrawItem item;
        item.object = &o;
        item.rect = rectAt(placed, sizeOf(o));
        item.mirrorX = placed.scale.x < 0;
        item.mirrorY = placed.scale.y < 0;
        item.clipped = clipped;
        item.clip = clip;
        layers[layer].items.push_back(item);
        if (auto* scroll = o.get<ScrollView>(); scroll && scroll->enabled) {
            // Changed after the item is stored, so a scroll view clips its descendants but not
            // itself; nested views clip to their overlap.
            clip = clipped ? clip.intersect(item.rect) : item.rect;
            clipped = true;
        }
        for (size_t i = 0; i < o.childCount(); ++i) {
            Object* c = o.child(i);
            walk(*c, childPlacement(placed, *c), layer, clipped, clip);
        }
    }
};

}  // namespace

Placement placementOf(const Object& object) {
    if (!object.parent()) return childPlacement({}, object);
    return childPlacement(placementOf(*object.parent()), object);
}

Vec2 sizeOf(const Object& object) {
    // One non-zero side is enough to keep the object's own size: 300 x 0 stays 300 x 0, whatever
    // the picture.
    if (object.size.x != 0 || object.size.y != 0) return object.size;
    if (auto* image = object.get<Image>(); image && image->sprite)
        return {float(image->sprite->width()), float(image->sprite->height())};
    return object.size;
}

Rect worldRect(const Object& object) {
    return rectAt(placementOf(object), sizeOf(object));
}

std::vector<DrawItem> drawList(Object& root) {
    Walker w;
    w.layers.push_back({0, {}});
    w.walk(root, placementOf(root), 0, false, {});
    std::stable_sort(w.layers.begin(), w.layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<DrawItem> out;
    for (auto& layer : w.layers) out.insert(out.end(), layer.items.begin(), layer.items.end());
    return out;
}

Letterbox Letterbox::fit(int pixelWidth, int pixelHeight) {
    Letterbox box;
    // The tighter side sets the scale: 1080 x 2400 pixels gives min(1, 1.25) = 1, with offsetX 0
    // and offsetY 240.
    box.scale = std::min(pixelWidth / kLayoutWidth, pixelHeight / kLayoutHeight);
    box.offsetX = (pixelWidth - kLayoutWidth * box.scale) / 2;
    box.offsetY = (pixelHeight - kLayoutHeight * box.scale) / 2;
    return box;
}

Vec2 Letterbox::toPixels(Vec2 layout) const {
    return {offsetX + (layout.x + kLayoutWidth / 2) * scale,
            offsetY + (kLayoutHeight / 2 - layout.y) * scale};
}

Vec2 Letterbox::toLayout(Vec2 pixels) const {
    // A window with no width or height has scale 0, which must not become a divisor.
    if (scale <= 0) return {};
    return {(pixels.x - offsetX) / scale - kLayoutWidth / 2,
            kLayoutHeight / 2 - (pixels.y - offsetY) / scale};
}

}  // namespace pt
