// The bubble toys: their bubbles (whole, popped, holding a coin), the five
// boards the bubbles sit on and the page behind them. The boards are drawn
// from the page's own bubble layout, so every well lies under its bubble.
#include <algorithm>
#include <cmath>

#include "game/scene/ToySheets.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

namespace {

// Draws the bubble toys with cairo: toyBubble paints a single bubble, toySheet the board under a
// sheet of them, toyBackdrop the page behind. Each of the three makes its own canvas, paints it
// from back to front and returns it, so the order of the paint calls decides what covers what. The
// shape helpers only lay down a path; the caller then picks a colour and fills or strokes it.
// Board outlines and wells get their positions from the game's sheet layout through spotOf and
// bubbleBox, so a layout change moves them together.
constexpr double kPi = 3.14159265358979;
// Toy n's colour: 1 sky blue, 2 pink, 3 butter yellow, 4 mint, 5 lavender.
const double kHues[6] = {0, 200, 340, 45, 155, 270};

// Takes toy 1 to 5; entry 0 of kHues is only a filler that lets the toy number serve as the index.
Color body(int toy) {
    return hsl(kHues[toy], 0.65, 0.74);
}

void star(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5, rr = (i % 2) ? r * 0.55 : r * 1.05;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// A drop standing on its round end, its tip up.
void droplet(cairo_t* cr, double cx, double cy, double r) {
    // The round end is centred a quarter r below cy with radius 0.78 r, so the drop spans from
    // 1.02 r above cy to 1.03 r below and stands about as tall as a circle of radius r.
    const double by = cy + r * 0.25, br = r * 0.78;
    cairo_move_to(cr, cx, cy - r * 1.02);
    cairo_curve_to(cr, cx + r * 0.18, cy - r * 0.62, cx + br, cy - r * 0.28, cx + br, by);
    // With y down, the angles 0 to pi run through the bottom, from the right side to the left,
    // joining the two curves without a gap.
    cairo_arc(cr, cx, by, br, 0, kPi);
    cairo_curve_to(cr, cx - br, cy - r * 0.28, cx - r * 0.18, cy - r * 0.62, cx, cy - r * 1.02);
    cairo_close_path(cr);
}

// Leaves the outline as the current path and paints nothing. cairo_fill and cairo_stroke use up
// the path, so callers build the shape again for a second paint. Toys 1 and 4 take the plain
// circle.
void toyShape(cairo_t* cr, int toy, double cx, double cy, double r) {
    switch (toy) {
        case 2: roundedRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.45); break;
        case 3: star(cr, cx, cy, r); break;
        case 5: droplet(cr, cx, cy, r); break;
        default: circle(cr, cx, cy, r);
    }
}

// Toys count from 1 and the table from 0, so toy must be at least 1; the index is not checked.
const ToySheetLayout& layoutOf(int toy) {
    return kToySheets[size_t(toy - 1)];
}

// Bubble k's centre in board pixels (y down).
void spotOf(int toy, int k, double& x, double& y) {
    // The layout measures from the board's centre with y up, hence the added x and the subtracted
    // y.
    ToyBubbleSpot s = toyBubbleSpot(layoutOf(toy), k);
    x = kToyBoardWidth / 2 + s.x;
    y = kToyBoardHeight / 2 - s.y;
}

// Edges in board pixels with y down, so top is the smaller number and bottom the larger.
struct Box {
    double left, top, right, bottom;
};

// Around every bubble of the sheet, with a margin.
Box bubbleBox(int toy, double margin) {
    const ToySheetLayout& s = layoutOf(toy);
    // Starts inside out, so the first bubble's centre replaces all four edges.
    Box b{1e9, 1e9, -1e9, -1e9};
    for (int k = 1; k <= toySheetBubbles(s); ++k) {
        double x, y;
        spotOf(toy, k, x, y);
        b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
    }
    // The loop gathered centres only; half a bubble plus the margin is added here. A bubble size
    // of 100 with margin 36 moves the edges out by 86.
    const double half = s.bubble / 2 + margin;
    return {b.left - half, b.top - half, b.right + half, b.bottom + half};
}

// The board's outline as the current path, moved down by dy (its shadow).
void boardPath(cairo_t* cr, int toy, double dy) {
    const ToySheetLayout& s = layoutOf(toy);
    switch (toy) {
        case 2: {  // one rounded strip per row: the short rows cut the corners
            // first is the number of the row's first bubble, counted from 1. It must grow by this
            // row's length before r moves on: with rows of 4 and 6 it goes from 1 to 5, and the
            // second row ends at 5 + 6 - 1 = 10.
            for (int r = 0, first = 1; r < toySheetRows(s); first += s.rows[size_t(r)], ++r) {
                double x0, y0, x1, y1;
                spotOf(toy, first, x0, y0);
                spotOf(toy, first + s.rows[size_t(r)] - 1, x1, y1);
                const double half = s.bubble / 2 + 34;
                // The strips gather in one path, filled in one go by fillBoard, so the see-through
                // shadow does not darken where strips overlap.
                roundedRect(cr, x0 - half, y0 - s.pitchY / 2 - 34 + dy, x1 - x0 + 2 * half,
                            s.pitchY + 68, 60);
            }
            break;
        }
        case 3: {  // a hexagon lying on its flat side
            Box b = bubbleBox(toy, 40);
            const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2 + dy;
            // The flat top and bottom sides reach 0.62 of the half width; the side points lie at
            // the full half width, level with the centre.
            const double w = (b.right - b.left) / 2, h = (b.bottom - b.top) / 2, top = w * 0.62;
            cairo_move_to(cr, cx - top, cy - h);
            cairo_line_to(cr, cx + top, cy - h);
            cairo_line_to(cr, cx + w, cy);
            cairo_line_to(cr, cx + top, cy + h);
            cairo_line_to(cr, cx - top, cy + h);
            cairo_line_to(cr, cx - w, cy);
            cairo_close_path(cr);
            break;
        }
        default: {
            // The margins for toys 1 and 5 are repeated in bubbleWrap (22) and pond (36), which
            // place their details by the same box; change them together.
            Box b = bubbleBox(toy, toy == 4 ? 48 : toy == 1 ? 22 : 36);
            const double radius = toy == 5 ? 200 : toy == 4 ? 110 : 64;
            roundedRect(cr, b.left, b.top + dy, b.right - b.left, b.bottom - b.top, radius);
        }
    }
}

void fillBoard(cairo_t* cr, int toy, double dy, const Color& c) {
    boardPath(cr, toy, dy);
    setColor(cr, c);
    if (toy == 3) {  // the hexagon's corners rounded off
        // The path is kept for the stroke. Half of its 60 pixel width falls outside, so the
        // painted board reaches 30 pixels beyond the outline from boardPath.
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 60);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// The stars' board is a night sky, so the pale stars stand out on it.
const Color kNight = hsl(238, 0.38, 0.56);

// The dots go on before the wells, so a dot under a well is tinted by it.
void nightSky(cairo_t* cr) {
    const Box b = bubbleBox(3, 0);
    Rng rng("toy night");
    for (int i = 0; i < 40; ++i) {
        circle(cr, rng.uniform(b.left, b.right), rng.uniform(b.top, b.bottom), rng.uniform(2.5, 5));
        setColor(cr, hex(0xFFFFFF, rng.uniform(0.35, 0.7)));
        cairo_fill(cr);
    }
}

// Bubble wrap: clear plastic, a faint sheen and a perforated edge.
void bubbleWrap(cairo_t* cr) {
    const Box b = bubbleBox(1, 22);
    cairo_move_to(cr, b.left + 40, b.top + 14);
    cairo_line_to(cr, b.right - 40, b.top + 14);
    cairo_move_to(cr, b.left + 40, b.bottom - 14);
    cairo_line_to(cr, b.right - 40, b.bottom - 14);
    double dash[] = {14, 12};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, hsl(200, 0.4, 0.6, 0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // cairo keeps a dash pattern until it is changed; a count of zero makes later strokes solid
    // again.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 3; ++i) {
        const double x = b.left + 120 + i * 330;
        cairo_move_to(cr, x, b.top + 30);
        cairo_line_to(cr, x + 160, b.top + 30);
        cairo_line_to(cr, x - 40, b.bottom - 30);
        cairo_line_to(cr, x - 200, b.bottom - 30);
        cairo_close_path(cr);
        setColor(cr, hex(0xFFFFFF, 0.12));
        cairo_fill(cr);
    }
}

// Water: a still pond, ripples under the floating bubbles.
void pond(cairo_t* cr) {
    const Box b = bubbleBox(5, 36);
    boardPath(cr, 5, 0);
    fillVertical(cr, b.top, hsl(200, 0.7, 0.86), b.bottom, hsl(250, 0.5, 0.8));
    Rng rng("toy pond");
    for (int i = 0; i < 7; ++i) {
        // A ripple reaches 60 pixels either way from x, so the 120 pixel inset leaves at least 60
        // to the box's left and right edges.
        const double x = rng.uniform(b.left + 120, b.right - 120),
                     y = rng.uniform(b.top + 60, b.bottom - 40);
        cairo_move_to(cr, x - 60, y);
        cairo_curve_to(cr, x - 30, y - 14, x + 30, y - 14, x + 60, y);
        setColor(cr, hex(0xFFFFFF, 0.45));
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

}  // namespace

// State 1 is popped and state 2 holds a coin; other values give the plain whole bubble.
CanvasPtr toyBubble(int toy, int state) {
    CanvasPtr c = newCanvas(PictureGroup::Toy);
    cairo_t* cr = c->cr();
    const Color tint = body(toy);
    const double cx = 150, cy = 150, r = 118;
    // Drawn before the state is looked at, so a popped bubble keeps its rim.
    if (toy == 4) {  // the silicone toy's rim
        circle(cr, cx, cy + 6, r + 22);
        setColor(cr, tint.darker(0.2));
        cairo_fill(cr);
        circle(cr, cx, cy, r + 22);
        setColor(cr, tint.lighter(0.2));
        cairo_fill(cr);
    }
    if (state == 1) {
        // Popped: flat, a little crumpled and see-through.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Sits 10 pixels low, where the whole bubble has its shadow, and returns early without the
        // gloss.
        toyShape(cr, toy, cx, cy + 10, r * 0.9);
        setColor(cr, tint.darker(0.15).withAlpha(0.55));
        cairo_fill(cr);
        toyShape(cr, toy, cx, cy + 10, r * 0.9);
        setColor(cr, tint.darker(0.35).withAlpha(0.6));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 50, cy - 20);
        cairo_line_to(cr, cx - 10, cy + 20);
        cairo_line_to(cr, cx + 30, cy - 10);
        cairo_line_to(cr, cx + 60, cy + 30);
        setColor(cr, hex(0xFFFFFF, 0.5));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        return c;
    }
    toyShape(cr, toy, cx, cy + 10, r);
    setColor(cr, tint.darker(0.3).withAlpha(0.5));
    cairo_fill(cr);
    toyShape(cr, toy, cx, cy, r);
    fillRadial(cr, cx - 40, cy - 45, r * 1.7, tint.lighter(0.55), tint);
    // The coin goes between the body and the thin white film below, so it seems to lie inside. In
    // the droplet it sits lower, near the centre of the round end, 29.5 pixels below cy.
    if (state == 2) coin(cr, cx, cy + (toy == 5 ? 28 : 6), r * 0.55);
    toyShape(cr, toy, cx, cy, r);
    setColor(cr, hex(0xFFFFFF, 0.12));
    cairo_fill(cr);
    // The droplet's shine sits lower because the drop is only about 0.46 r wide on either side at
    // the usual height, while the shine reaches out to 0.64 r.
    ellipse(cr, cx - r * 0.38, cy - r * (toy == 5 ? 0.1 : 0.42), r * 0.26, r * 0.14);
    setColor(cr, hex(0xFFFFFF, 0.8));
    cairo_fill(cr);
    circle(cr, cx + r * 0.35, cy + r * 0.38, r * 0.07);
    setColor(cr, hex(0xFFFFFF, 0.5));
    cairo_fill(cr);
    return c;
}

// Paints the shadow, then the board, its decoration and last the wells. The board hides most of
// the shadow, leaving an edge 16 pixels deep below.
CanvasPtr toySheet(int toy) {
    CanvasPtr c = newCanvas(PictureGroup::ToySheet);
    cairo_t* cr = c->cr();
    const Color tint = body(toy);
    fillBoard(cr, toy, 16, (toy == 3 ? kNight : tint).darker(0.35).withAlpha(0.35));
    if (toy == 1) {
        fillBoard(cr, toy, 0, hsl(200, 0.55, 0.9, 0.92));
        boardPath(cr, toy, 0);
        setColor(cr, hsl(200, 0.45, 0.75));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        bubbleWrap(cr);
    } else if (toy == 3) {
        fillBoard(cr, toy, 0, kNight);
        nightSky(cr);
    } else if (toy == 5) {
        pond(cr);
    } else {
        fillBoard(cr, toy, 0, tint.lighter(0.3));
        if (toy == 4) {  // the silicone board's thick soft rim
            // The board itself uses margin 48, so this lighter inset at 18 leaves a 30 pixel band
            // around it.
            const Box b = bubbleBox(toy, 18);
            roundedRect(cr, b.left, b.top, b.right - b.left, b.bottom - b.top, 84);
            setColor(cr, tint.lighter(0.55));
            cairo_fill(cr);
        }
    }
    // A well under each bubble, so a popped one still sits in its place.
    const ToySheetLayout& s = layoutOf(toy);
    // Close to the proportions of toyBubble, whose radius is 118 around a centre at 150: 118 / 300
    // is about 0.39.
    const double r = s.bubble * 0.4;
    for (int k = 1; k <= toySheetBubbles(s); ++k) {
        double x, y;
        spotOf(toy, k, x, y);
        if (toy == 5) {
            // The floating drops get a flat shadow on the water near their lower end in place of a
            // well in their own shape.
            ellipse(cr, x, y + r * 0.9, r * 0.9, r * 0.22);
            setColor(cr, hsl(230, 0.4, 0.55, 0.25));
        } else {
            toyShape(cr, toy, x, y + 6, r * 1.02);
            setColor(cr, (toy == 3 ? kNight : tint).darker(0.2).withAlpha(toy == 1 ? 0.18 : 0.3));
        }
        cairo_fill(cr);
    }
    return c;
}

CanvasPtr toyBackdrop() {
    CanvasPtr c = newCanvas(PictureGroup::ToyBackdrop);
    cairo_t* cr = c->cr();
    const double w = c->width(), h = c->height();
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, hsl(190, 0.6, 0.9), h, hsl(150, 0.45, 0.88));
    // Soap bubbles drifting up, rings with a shine.
    Rng rng("toy backdrop");
    for (int i = 0; i < 26; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(0, h), r = rng.uniform(18, 90);
        circle(cr, x, y, r);
        setColor(cr, hex(0xFFFFFF, 0.18));
        cairo_fill(cr);
        circle(cr, x, y, r);
        setColor(cr, hex(0xFFFFFF, 0.55));
        // The ring grows with the bubble but stays at least 3 pixels wide: radius 18 gives 3,
        // radius 90 gives 5.4, and the change comes at 50.
        cairo_set_line_width(cr, std::max(3.0, r * 0.06));
        cairo_stroke(cr);
        ellipse(cr, x - r * 0.38, y - r * 0.4, r * 0.22, r * 0.12);
        setColor(cr, hex(0xFFFFFF, 0.7));
        cairo_fill(cr);
    }
    return c;
}

}  // namespace assetgen
