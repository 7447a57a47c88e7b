/*
 * Works out which parts of the frame must be drawn again by comparing the previous list of draw
 * operations with the new one. placeBounds() gives an operation the pixels it may touch, and
 * changedAreas() relies on those bounds in both lists. It pairs operations of equal look through a
 * hash table, and addArea() gathers the bounds of those added, gone or reordered into areas that
 * don't overlap.
 */
#include "platform/sdl/DrawOp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace pt {

namespace {

size_t mixHash(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

template <class T>
size_t bitsOf(const T& value) {
    size_t h = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof value; ++i) h = mixHash(h, bytes[i]);
    return h;
}

// Equal operations must hash alike, so a field added here must also be compared in sameLook().
struct LookHash {
    size_t operator()(const DrawOp* op) const {
        size_t h = std::hash<const void*>()(op->source);
        h = mixHash(h, op->variant);
        h = mixHash(h, bitsOf(op->to));
        h = mixHash(h, bitsOf(op->clip));
        return mixHash(h, op->mod ^ (uint32_t(op->flip) << 3) ^ (uint32_t(op->blend) << 7));
    }
};
struct LookEqual {
    bool operator()(const DrawOp* a, const DrawOp* b) const { return a->sameLook(*b); }
};

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

// Adds an area, merging it with every area it overlaps (and those that then overlap).
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect r) {
    for (size_t i = 0; i < areas.size();) {
        if (overlaps(areas[i], r)) {
            SDL_UnionRect(&areas[i], &r, &r);
            areas.erase(areas.begin() + long(i));
            // r has grown, so areas already passed may overlap it now.
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(r);
}

}  // namespace

// `to` is compared by its bits, as bitsOf() hashes it.
bool DrawOp::sameLook(const DrawOp& o) const {
    return source == o.source && variant == o.variant && std::memcmp(&to, &o.to, sizeof to) == 0 &&
           flip == o.flip && mod == o.mod && blend == o.blend && SDL_RectEquals(&clip, &o.clip);
}

bool placeBounds(DrawOp& op) {
    // A pixel wider all round than the rectangle: filtering may touch its edge pixels.
    SDL_Rect grown{int(std::floor(op.to.x)) - 1, int(std::floor(op.to.y)) - 1, 0, 0};
    // With x 10.5 and width 5, the left edge is 9 and the right 17, so the width is 8.
    grown.w = int(std::ceil(op.to.x + op.to.w)) + 1 - grown.x;
    grown.h = int(std::ceil(op.to.y + op.to.h)) + 1 - grown.y;
    return op.to.w > 0 && op.to.h > 0 &&
           SDL_IntersectRect(&grown, &op.clip, &op.bounds) == SDL_TRUE;
}

// Returns false when the areas cover more than maxShare of the frame, but fills them either way.
// With a share of 0.5 and a frame of 100 by 100, 5000 pixels still give true.
bool changedAreas(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now, SDL_Rect frame,
                  double maxShare, std::vector<SDL_Rect>& areas) {
    areas.clear();
    std::unordered_multimap<const DrawOp*, size_t, LookHash, LookEqual> waiting;
    waiting.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i) waiting.emplace(&before[i], i);
    std::vector<bool> kept(before.size(), false);
    long latest = -1;  // the latest place in `before` of a copy kept so far
    for (const DrawOp& op : now) {
        auto [first, last] = waiting.equal_range(&op);
        // Among equal copies, the earliest one still waiting.
        auto match = last;
        for (auto it = first; it != last; ++it)
            if (match == last || it->second < match->second) match = it;
        if (match == last) {
            addArea(areas, op.bounds);
            continue;
        }
        // If A, B becomes B, A, then B sets latest to 1 and A, at place 0, adds its area.
        long place = long(match->second);
        kept[size_t(place)] = true;
        waiting.erase(match);
        // Drawn now before a copy it used to come after: where they meet is in its area.
        if (place < latest) addArea(areas, op.bounds);
        latest = std::max(latest, place);
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) addArea(areas, before[i].bounds);

    long covered = 0;
    std::vector<SDL_Rect> inside;
    for (const SDL_Rect& r : areas) {
        SDL_Rect part;
        if (SDL_IntersectRect(&r, &frame, &part) == SDL_FALSE) continue;
        inside.push_back(part);
        // The areas don't overlap, so no pixel is counted twice.
        covered += long(part.w) * part.h;
    }
    areas = std::move(inside);
    return covered <= maxShare * double(frame.w) * frame.h;
}

}  // namespace pt
