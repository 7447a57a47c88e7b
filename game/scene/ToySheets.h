#pragma once
// Where the bubbles of the five toy sheets sit, in layout units from the
// sheet's centre (x right, y up; one unit is one pixel of the sheet's board
// picture). Bubbles go row by row from the top, left to right: that is their
// child order, so bubble k is the k-th of this walk. Every bubble's tap target
// is the circle its square holds: rows may sit closer than the squares (bubble
// wrap's overlap by 30 units), the circles never do, and none is smaller than
// 156 units across (about 9 mm on a phone held upright). Header-only and free
// of the engine: the page puts its bubbles by it and the asset generator draws
// each board's wells under them.
#include <array>

struct ToySheetLayout {
    std::array<int, 8> rows;  // bubbles per row, top first; the rest are 0
    float pitchX, pitchY;     // from one bubble's centre to the next
    float shift;              // bubble wrap: even rows move left by this, odd rows right
    float bubble;             // a bubble's square, its round tap target's diameter
};

inline constexpr float kToyBoardWidth = 1000, kToyBoardHeight = 1300;

// clang-format off
inline constexpr std::array<ToySheetLayout, 5> kToySheets = {{
    {{4, 4, 4, 4, 4, 4, 4, 4}, 210, 150, 52, 180},  // bubble wrap
    {{4, 6, 6, 6, 4},          160, 160, 0, 156},   // a square pop board with cut corners
    {{4, 5, 6, 5, 4},          160, 150, 0, 160},   // stars on a hexagon
    {{3, 3, 3},                300, 300, 0, 280},   // big silicone domes
    {{4, 3, 4},                236, 214, 0, 226},   // water bubbles
}};
// clang-format on

struct ToyBubbleSpot {
    float x, y;
};

constexpr int toySheetRows(const ToySheetLayout& s) {
    int n = 0;
    while (n < int(s.rows.size()) && s.rows[size_t(n)] > 0) ++n;
    return n;
}

constexpr int toySheetBubbles(const ToySheetLayout& s) {
    int total = 0;
    for (int r : s.rows) total += r;
    return total;
}

// Bubble k (from 1) of the sheet; the sheet's centre for a k it does not have.
constexpr ToyBubbleSpot toyBubbleSpot(const ToySheetLayout& s, int k) {
    const int rows = toySheetRows(s);
    for (int r = 0, first = 1; r < rows; first += s.rows[size_t(r)], ++r) {
        const int n = s.rows[size_t(r)];
        if (k >= first && k < first + n) {
            const float shift = r % 2 ? s.shift : -s.shift;
            return {(float(k - first) - float(n - 1) / 2) * s.pitchX + shift,
                    (float(rows - 1) / 2 - float(r)) * s.pitchY};
        }
    }
    return {0, 0};
}

// No two tap circles of a sheet overlap, so a tap pops the bubble under the finger.
constexpr bool toySheetCirclesApart(const ToySheetLayout& s) {
    const int n = toySheetBubbles(s);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const ToyBubbleSpot p = toyBubbleSpot(s, a), q = toyBubbleSpot(s, b);
            const float dx = p.x - q.x, dy = p.y - q.y;
            if (dx * dx + dy * dy < s.bubble * s.bubble) return false;
        }
    return true;
}

static_assert(
    [] {
        for (const ToySheetLayout& s : kToySheets)
            if (!toySheetCirclesApart(s) || s.bubble < 156) return false;
        return true;
    }(),
    "every sheet's tap circles stand apart and are at least 156 units across");
