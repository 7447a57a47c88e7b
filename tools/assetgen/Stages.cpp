// The stages: one calm, themed scene per pack behind the table. The middle
// stays quiet so the figurines read; detail sits at the edges and the top,
// and no decoration stands where a figurine goes (StagePlaces.h).
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>

#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/StagePlaces.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

// The units all scenes draw in, whatever the size of the canvas: scene() scales the context, so
// coordinates below are never multiplied by a scale.
constexpr double W = 1080, H = 1920;

}  // namespace

// Compares the box with all six squares and stops at the first overlap, so a badly placed prop
// ends the run instead of giving a bad picture. Code that draws a prop calls this first, with a
// box covering what it is about to draw.
void keepClear(int number, double x, double y, double w, double h) {
    for (size_t i = 0; i < 6; ++i) {
        const StagePlace& p = kStagePlaces.at(size_t(number))[i];
        // Places are measured from the picture's centre with y up, while the box has y down, hence
        // the minus. A place at (0, 0) gives the square from 390 to 690 across and 810 to 1110
        // down. The comparisons are strict, so a box starting at x = 690 passes and one starting
        // at 689 does not.
        double left = W / 2 + p.x - kFigurineSquare / 2, top = H / 2 - p.y - kFigurineSquare / 2;
        if (x < left + kFigurineSquare && left < x + w && y < top + kFigurineSquare && top < y + h)
            throw std::logic_error("stage " + std::to_string(number) +
                                   ": a decoration stands under place " + std::to_string(i + 1));
    }
}

namespace {

// Leaves the rectangle as the current path; the caller fills it.
void fullRect(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, W, H);
}

void wall(cairo_t* cr, const Color& top, const Color& bottom) {
    fullRect(cr);
    fillVertical(cr, 0, top, H, bottom);
}

// A floor from `y` down, with boards running towards the viewer.
void floorBoards(cairo_t* cr, double y, const Color& near, const Color& far, int boards) {
    cairo_rectangle(cr, 0, y, W, H - y);
    fillVertical(cr, y, far, H, near);
    // Lines are 60 apart at the far edge and 260 apart at the bottom, which gives the perspective.
    // With `boards` = 5 there are 11 of them, from x 240 to 840 at the far edge, and the outer
    // ones run off the picture's sides.
    for (int i = -boards; i <= boards; ++i) {
        cairo_move_to(cr, W / 2 + i * 60, y);
        cairo_line_to(cr, W / 2 + i * 260, H);
    }
    setColor(cr, near.darker(0.25).withAlpha(0.35));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A strip 12 high straddles the edge and hides the hard line where floor meets wall.
    cairo_rectangle(cr, 0, y - 6, W, 12);
    setColor(cr, far.darker(0.3).withAlpha(0.5));
    cairo_fill(cr);
}

// The three puffs and the flat base are one path with one fill, so a translucent colour does not
// build up where they overlap. The cloud reaches about 0.85 of `s` to either side of `x`.
void cloud(cairo_t* cr, double x, double y, double s, const Color& c) {
    circle(cr, x, y, s * 0.5);
    circle(cr, x + s * 0.5, y + s * 0.1, s * 0.38);
    circle(cr, x - s * 0.5, y + s * 0.12, s * 0.34);
    roundedRect(cr, x - s * 0.8, y, s * 1.65, s * 0.42, s * 0.2);
    setColor(cr, c);
    cairo_fill(cr);
}

// A window with a view drawn by `view` inside its clipped pane.
template <class View>
void window(cairo_t* cr, double x, double y, double w, double h, const Color& frame, View view,
            bool arched = false) {
    // Builds the outline moved inwards by `inset`; a negative inset grows it, which gives the soft
    // rim at -10. In the arched form r + inset is always half the width, so rim, frame and pane
    // share one arch centre and the frame keeps an even thickness round the curve.
    auto pane = [&](double inset) {
        if (arched) {
            double r = (w - 2 * inset) / 2;
            cairo_move_to(cr, x + inset, y + h - inset);
            cairo_line_to(cr, x + inset, y + r + inset);
            // The end angle 0 is less than the start, so cairo adds a full turn and sweeps from pi
            // to 2 pi, which is over the top with y pointing down.
            cairo_arc(cr, x + w / 2, y + r + inset, r, std::numbers::pi, 0);
            cairo_line_to(cr, x + w - inset, y + h - inset);
            cairo_close_path(cr);
        } else {
            roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, 26 - inset / 2);
        }
    };
    pane(-10);
    setColor(cr, frame.darker(0.2).withAlpha(0.35));
    cairo_fill(cr);
    pane(0);
    setColor(cr, frame);
    cairo_fill(cr);
    // The view draws in picture coordinates and may paint far past the window, since the clip
    // trims it to the pane. The restore also undoes line caps, widths and other settings the view
    // changed. The bars come after it, or the view would cover them.
    cairo_save(cr);
    pane(22);
    cairo_clip(cr);
    view();
    cairo_restore(cr);
    cairo_move_to(cr, x + w / 2, y + 22);
    cairo_line_to(cr, x + w / 2, y + h - 22);
    cairo_move_to(cr, x + 22, y + h * 0.55);
    cairo_line_to(cr, x + w - 22, y + h * 0.55);
    setColor(cr, frame);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    fillRounded(cr, x - 30, y + h - 8, w + 60, 30, 12, frame.darker(0.1));
}

void curtain(cairo_t* cr, double x, double w, double h, const Color& c, bool left) {
    double edge = left ? x + w : x;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w, 0);
    cairo_curve_to(cr, edge + (left ? -w * 0.2 : w * 0.2), h * 0.45,
                   edge + (left ? -w * 0.7 : w * 0.7), h * 0.7, left ? x + w * 0.35 : x + w * 0.65,
                   h);
    cairo_line_to(cr, left ? x : x + w, h);
    cairo_close_path(cr);
    // Seven stops alternate between a lighter and the plain colour, light at both ends, and read
    // as folds across the width.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    for (int i = 0; i <= 6; ++i) {
        Color k = (i % 2) ? c : c.lighter(0.22);
        cairo_pattern_add_color_stop_rgba(p, i / 6.0, k.r, k.g, k.b, k.a);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one has to be given up here or
    // the pattern leaks.
    cairo_pattern_destroy(p);
}

// An emoji prop with its soft shadow, kept clear of stage `n`'s figurines.
void decor(cairo_t* cr, int n, const char* e, double x, double y, double size, double alpha = 1.0) {
    // The box is 1.05 sizes high because the shadow's lower edge lies at 0.48 + 0.07 = 0.55 of the
    // size below the centre. A prop of size 200 at y 1660 takes 1560 to 1770. The shadow comes
    // first so that the prop stands on it.
    keepClear(n, x - size / 2, y - size / 2, size, size * 1.05);
    ellipse(cr, x, y + size * 0.48, size * 0.38, size * 0.07);
    setColor(cr, hex(0x3B2A2A, 0.12 * alpha));
    cairo_fill(cr);
    emoji(cr, e, x, y, size, alpha);
}

void shelf(cairo_t* cr, int n, double x, double y, double w, const Color& c) {
    // 32 is the board's 22 plus the 10 of its darker underside. Things standing on the shelf are
    // drawn and checked separately by the scenes.
    keepClear(n, x, y, w, 32);
    fillRounded(cr, x, y, w, 22, 8, c);
    fillRounded(cr, x + 4, y + 22, w - 8, 10, 4, c.darker(0.2).withAlpha(0.5));
}

void dots(cairo_t* cr, const Color& c, double spacing, double r, double yFrom = 0, double yTo = H) {
    // Odd rows start half a spacing further right: at a spacing of 120 the row at y = 0 has dots
    // at 0, 120 and on, the row at 120 has them at 60, 180 and on. Columns run one spacing past
    // the right edge so that shifted rows reach it too. `yTo` itself is left out.
    for (double y = yFrom; y < yTo; y += spacing)
        for (double x = (int(y / spacing) % 2) * spacing / 2; x < W + spacing; x += spacing) {
            circle(cr, x, y, r);
        }
    setColor(cr, c);
    cairo_fill(cr);
}

void stars(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, int count) {
    for (int i = 0; i < count; ++i) {
        // Separate declarators are evaluated left to right, so the draws come in a fixed order: x,
        // y, size, then opacity. One more draw here, or another count, changes whatever the scene
        // draws from `rng` afterwards.
        double x = rng.uniform(x0, x1), y = rng.uniform(y0, y1), s = rng.uniform(10, 26);
        sparkle(cr, x, y, s, hex(0xFFF4C8, rng.uniform(0.5, 0.95)));
    }
}

void rug(cairo_t* cr, double y, const Color& c) {
    // The rug lies flat and is not checked against the places, so a figurine may stand on it.
    ellipse(cr, W / 2, y, 430, 120);
    setColor(cr, c.darker(0.15));
    cairo_fill(cr);
    ellipse(cr, W / 2, y - 6, 410, 108);
    setColor(cr, c);
    cairo_fill(cr);
    ellipse(cr, W / 2, y - 6, 330, 82);
    setColor(cr, hex(0xFFFFFF, 0.35));
    cairo_set_line_width(cr, 8);
    double dash[] = {24, 16};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern stays in the context after the stroke; without this reset later lines in
    // the scene would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void vignette(cairo_t* cr, const Color& c) {
    // Clear within 672 units of a point a little above the middle, then darker outwards to the
    // full opacity of `c` at 1440. The picture ends before that: its lower corners are about 1186
    // away, roughly two thirds of the way, so an opacity of 0.18 shows there as about 0.12.
    fullRect(cr);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(W / 2, H * 0.45, H * 0.35, W / 2, H * 0.45, H * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The disc stays clear of the figurines; its glow may reach behind them.
void sunGlow(cairo_t* cr, int n, double x, double y, double r, const Color& c) {
    // The check covers the disc's own square; the glow, 2.2 times as wide, is left out of it on
    // purpose and fades to nothing at its rim.
    keepClear(n, x - r, y - r, 2 * r, 2 * r);
    circle(cr, x, y, r * 2.2);
    fillRadial(cr, x, y, r * 2.2, c.withAlpha(0.45), c.withAlpha(0));
    circle(cr, x, y, r);
    setColor(cr, c);
    cairo_fill(cr);
}

// ---- the scenes

void basic(cairo_t* cr, Rng&, int n) {
    // Like the other scenes this paints from back to front: wall, pattern, floor, props. `n` picks
    // both the theme's colours and the places that decor() checks, so it must be the stage's own
    // number.
    const PackTheme& t = packTheme(n);
    wall(cr, hex(0xFFF3E6), hex(0xFBE3EA));
    // The dots stop at 1500, where the floor starts; the two numbers go together.
    dots(cr, t.base().withAlpha(0.28), 120, 10, 0, 1500);
    floorBoards(cr, 1500, hex(0xE2B48F), hex(0xF0CBA8), 5);
    decor(cr, n, "\U0001FAB4", 130, 1660, 200);
    decor(cr, n, "\U0001F3B5", 930, 240, 120, 0.5);
    decor(cr, n, "\U0001F3B6", 150, 300, 100, 0.45);
}

void freshMorning(cairo_t* cr, Rng&, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, t.pale(), t.base().lighter(0.3));
    // Stripes 60 wide every 130, starting 20 off the left edge. They are gathered into one path
    // and end at the floor's 1480.
    for (int i = 0; i < 9; ++i) {
        cairo_rectangle(cr, i * 130 - 20, 0, 60, 1480);
    }
    setColor(cr, hex(0xFFFFFF, 0.22));
    cairo_fill(cr);
    window(cr, 250, 90, 580, 520, hex(0xFFFFFF), [&] {
        cairo_rectangle(cr, 0, 0, W, H);
        fillVertical(cr, 90, hex(0x9FD8F5), 610, hex(0xFFF0C9));
        // The clip does not shift coordinates, so the sun can be checked against the figurines
        // from inside the view just as it would be outside.
        sunGlow(cr, n, 735, 215, 60, hex(0xFFD66B));
        cloud(cr, 420, 230, 110, hex(0xFFFFFF, 0.9));
        cloud(cr, 700, 460, 80, hex(0xFFFFFF, 0.8));
    });
    // Hung after the window so that they cover its sides: the frame spans 250 to 830, the curtains
    // 150 to 350 and 730 to 930. The rod comes last and crosses both.
    curtain(cr, 150, 200, 700, hex(0xF7B9A6), true);
    curtain(cr, 730, 200, 700, hex(0xF7B9A6), false);
    fillRounded(cr, 120, 60, 840, 30, 14, hex(0xC98F6B));
    floorBoards(cr, 1480, hex(0xD9A37E), hex(0xE9BE98), 5);
    rug(cr, 1620, hex(0xF4C7B8));
    decor(cr, n, "\U0001FAB4", 100, 1690, 190);
    decor(cr, n, "\U0001F6CF\uFE0F", 960, 1420, 190);
    decor(cr, n, "\U0001F4A1", 960, 200, 90, 0.7);
}

void rainyDay(cairo_t* cr, Rng& rng, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, t.base().darker(0.08), t.pale());
    window(cr, 200, 110, 680, 600, hex(0xEAF1F8), [&] {
        cairo_rectangle(cr, 0, 0, W, H);
        fillVertical(cr, 110, hex(0x7F93AE), 710, hex(0xB9C9DA));
        cloud(cr, 380, 230, 150, hex(0x96A7BD));
        cloud(cr, 720, 300, 120, hex(0xA5B4C7));
        // Each streak falls 38 and drifts 10 to the left. Starting points cover the whole frame,
        // and the clip cuts what falls outside the pane. window() calls the view once, straight
        // away, so these draws from `rng` come before those for the drops below.
        for (int i = 0; i < 70; ++i) {
            double x = rng.uniform(200, 880), y = rng.uniform(110, 710);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 10, y + 38);
        }
        setColor(cr, hex(0xFFFFFF, 0.6));
        cairo_set_line_width(cr, 3);
        // The round caps end with the view, when window() restores the context.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
    // Drops running down the glass of the room too, softly.
    for (int i = 0; i < 26; ++i) {
        double x = rng.uniform(0, W), y = rng.uniform(760, 1400);
        ellipse(cr, x, y, 7, 11);
        setColor(cr, hex(0xFFFFFF, 0.25));
        cairo_fill(cr);
    }
    floorBoards(cr, 1490, hex(0x8FA3BE), hex(0xA9BAD0), 5);
    // Each puddle is x, y and half its width. The height is a quarter of the width, as for a
    // circle seen at a low angle: 170 gives 42.5. A smaller pale ellipse up and to the left makes
    // the shine.
    for (auto [x, y, rx] : {std::tuple{300.0, 1700.0, 170.0}, {790.0, 1800.0, 130.0}}) {
        ellipse(cr, x, y, rx, rx * 0.25);
        setColor(cr, hex(0xCFE3F5, 0.8));
        cairo_fill(cr);
        ellipse(cr, x - rx * 0.2, y - 4, rx * 0.4, rx * 0.07);
        setColor(cr, hex(0xFFFFFF, 0.6));
        cairo_fill(cr);
    }
    decor(cr, n, "\U0001FAA3", 960, 1650, 170);
    decor(cr, n, "\u2602\uFE0F", 110, 1600, 180);
}

void kitchen(cairo_t* cr, Rng&, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, t.pale(), t.base().lighter(0.2));
    // Tiles of 82 on a pitch of 90 leave joints of 8. Integer division gives the row number: even
    // rows start at -45 and odd rows at 0, half a tile apart, so the joints are staggered as in
    // brickwork.
    for (int y = 0; y < 1480; y += 90)
        for (int x = (y / 90 % 2) * 45 - 45; x < W; x += 90) {
            roundedRect(cr, x + 4, y + 4, 82, 82, 10);
        }
    setColor(cr, hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
    shelf(cr, n, 60, 330, 570, hex(0xC98F6B));
    const char* onShelf[] = {"\U0001FAD9", "\U0001F36F", "\U0001F9C2", "\U0001FAD6"};
    // Centres at 262 with a size of 120 put the bottoms at 322 and the shadows' lower edge at
    // about 328, just above the shelf at 330. If the shelf moves, these move with it.
    for (int i = 0; i < 4; ++i) decor(cr, n, onShelf[i], 130 + i * 140, 262, 120);
    // Four cords, 180 apart and in turn 60 and 90 long. The utensils below repeat the same x
    // positions and the same step of 30 in height by hand, so change both together.
    for (int i = 0; i < 4; ++i) {
        double x = 260 + i * 180;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 60 + (i % 2) * 30);
        setColor(cr, hex(0x8C5E3C, 0.6));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    decor(cr, n, "\U0001F944", 260, 130, 100, 0.85);
    decor(cr, n, "\U0001F373", 440, 160, 110, 0.85);
    decor(cr, n, "\U0001F962", 620, 130, 100, 0.85);
    decor(cr, n, "\U0001F958", 800, 160, 110, 0.85);
    // The counter.
    cairo_rectangle(cr, 0, 1470, W, H - 1470);
    fillVertical(cr, 1470, hex(0xE6B98F), H, hex(0xC98F6B));
    fillRounded(cr, -20, 1450, W + 40, 44, 18, hex(0xF6E3C9));
    for (int i = 0; i < 4; ++i)
        fillRounded(cr, 60 + i * 250, 1560, 210, 300, 20, hex(0xFFFFFF, 0.18));
    // The jars and greens stand on the counter: the centre plus half the size comes to 1450 and
    // 1445, against a worktop that starts at 1450.
    decor(cr, n, "\U0001F9C4", 435, 1395, 110);
    decor(cr, n, "\U0001F96C", 970, 1380, 130);
}

void classroom(cairo_t* cr, Rng& rng, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, hsl(t.hue, 0.35, 0.32), hsl(t.hue, 0.35, 0.5));
    // Blackboard across the top, written at both ends: the top figurine
    // stands in its middle.
    fillRounded(cr, 70, 110, 940, 470, 26, hex(0x8C6A52));
    fillRounded(cr, 96, 136, 888, 418, 16, hex(0x3C6B58));
    // text() and the chalk line make no check of their own, so the written area is claimed by
    // hand: x 110 to 380 here and 700 to 970 on the right, leaving the middle free.
    keepClear(n, 110, 190, 270, 190);
    TextStyle chalk;
    chalk.size = 56, chalk.color = hex(0xF4F1E6, 0.8);
    text(cr, "A + B = \u266A", 245, 235, chalk);
    cairo_move_to(cr, 130, 330);
    cairo_curve_to(cr, 200, 290, 270, 380, 370, 320);
    setColor(cr, hex(0xFFFFFF, 0.5));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    keepClear(n, 700, 190, 270, 370);
    chalk.size = 44, chalk.color = hex(0xF9E27D, 0.7);
    text(cr, "\u2606 quiz", 835, 235, chalk);
    text(cr, "tomorrow", 835, 300, chalk);
    fillRounded(cr, 100, 556, 880, 22, 10, hex(0x7A5A44));
    fillRounded(cr, 860, 548, 70, 14, 5, hex(0xFFFFFF));
    // A clock above the board, a night window in the gap between the rows.
    decor(cr, n, "\U0001F570\uFE0F", 540, 56, 84, 0.8);
    // Named because the check, the frame and the view all need them; the moon and the stars are
    // placed from the same corner, so the window moves as one piece.
    const double wx = 445, wy = 610, ww = 190, wh = 300;
    // Wider than the frame by 30 on each side, the overhang of the sill that window() adds.
    keepClear(n, wx - 30, wy - 10, ww + 60, wh + 22);
    window(cr, wx, wy, ww, wh, hsl(t.hue, 0.2, 0.75), [&] {
        cairo_rectangle(cr, 0, 0, W, H);
        fillVertical(cr, wy, hex(0x2D3160), wy + wh, hex(0x575A93));
        circle(cr, wx + 120, wy + 90, 34);
        setColor(cr, hex(0xFFF4C8));
        cairo_fill(cr);
        // A second disc in the sky's top colour, moved right and up, bites the crescent out of the
        // first. If the sky's colour changes this one has to follow, or the bite shows as a disc.
        circle(cr, wx + 137, wy + 80, 31);
        setColor(cr, hex(0x2D3160));
        cairo_fill(cr);
        stars(cr, rng, wx + 10, wy + 10, wx + ww - 10, wy + wh - 10, 8);
    });
    // Warm lamp light pooled on the desks.
    circle(cr, W / 2, 1300, 700);
    fillRadial(cr, W / 2, 1300, 700, hex(0xFFE7A8, 0.35), hex(0xFFE7A8, 0));
    cairo_rectangle(cr, 0, 1490, W, H - 1490);
    fillVertical(cr, 1490, hex(0xB48A6A), H, hex(0x8E6A52));
    fillRounded(cr, -20, 1470, W + 40, 40, 16, hex(0xC9A080));
    decor(cr, n, "\U0001F4DA", 140, 1650, 150);
    decor(cr, n, "\U0001F56F\uFE0F", 945, 1640, 130);
}

void coastline(cairo_t* cr, Rng& rng, int n) {
    // The sky goes down to 900 and the sea starts at 860, so the sea covers the join.
    cairo_rectangle(cr, 0, 0, W, 900);
    fillVertical(cr, 0, hex(0x8FD3F0), 900, hex(0xD8F3F4));
    sunGlow(cr, n, 870, 135, 80, hex(0xFFE08A));
    cloud(cr, 260, 220, 150, hex(0xFFFFFF, 0.9));
    cloud(cr, 640, 520, 100, hex(0xFFFFFF, 0.75));
    // Sea in bands, foam at the edge.
    cairo_rectangle(cr, 0, 860, W, 560);
    fillVertical(cr, 860, hex(0x5FC3D0), 1420, hex(0x9EE2DC));
    for (int i = 0; i < 6; ++i) {
        double y = 930 + i * 80;
        cairo_move_to(cr, 0, y);
        // One shallow arch per 90 units, each starting where the last one ended, with control
        // points 14 higher. The loop includes x = W, so the line runs past the right edge.
        for (double x = 0; x <= W; x += 90)
            cairo_curve_to(cr, x + 22, y - 14, x + 68, y - 14, x + 90, y);
        // Lines grow stronger towards the viewer: 0.25 for the first at y 930, 0.5 for the sixth
        // at y 1330.
        setColor(cr, hex(0xFFFFFF, 0.25 + i * 0.05));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, 1420);
    // The shoreline is chained in the same way with control points above and below, which makes it
    // wavy; the two lines after it close the sand at the bottom of the picture.
    for (double x = 0; x <= W; x += 120)
        cairo_curve_to(cr, x + 30, 1380, x + 90, 1450, x + 120, 1410);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    fillVertical(cr, 1380, hex(0xF9E6C0), H, hex(0xF0D19E));
    for (int i = 0; i < 90; ++i) {
        circle(cr, rng.uniform(0, W), rng.uniform(1460, H), rng.uniform(2, 5));
    }
    setColor(cr, hex(0xD9B27A, 0.5));
    cairo_fill(cr);
    decor(cr, n, "\U0001F41A", 150, 1660, 110);
    decor(cr, n, "\U0001F980", 940, 1760, 120);
    decor(cr, n, "\u26F5", 185, 1120, 100, 0.85);
}

void summer(cairo_t* cr, Rng&, int n) {
    cairo_rectangle(cr, 0, 0, W, 1100);
    fillVertical(cr, 0, hex(0x7CC8F2), 1100, hex(0xCDEFF7));
    sunGlow(cr, n, 200, 230, 100, hex(0xFFE27A));
    cloud(cr, 720, 260, 210, hex(0xFFFFFF, 0.95));
    cloud(cr, 480, 620, 120, hex(0xFFFFFF, 0.8));
    // Fills everything below its ridge, so hills must be drawn from the farthest to the nearest.
    // The farthest has no control point lower than 980 + 96 = 1076, and the sky reaches 1100, so
    // no gap opens between them.
    auto hill = [&](double y, double amp, const Color& c) {
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.3, y - amp, W * 0.6, y + amp * 0.6, W, y - amp * 0.5);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill(cr);
    };
    hill(980, 160, hex(0xBDE5A8));
    hill(1180, 120, hex(0xA3D88C));
    hill(1440, 90, hex(0x8ECB78));
    // Grass scattered by multiplying and taking remainders, with no random draws. For i = 12, 1164
    // % 1080 gives x = 84 and 636 % 340 gives y = 1560 + 296 = 1856. Each blade rises 40 from
    // there.
    for (int i = 0; i < 40; ++i) {
        double x = (i * 97) % 1080, y = 1560 + (i * 53) % 340;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 4, y - 20, x + 10, y - 30, x + 16, y - 40);
    }
    setColor(cr, hex(0x6DB35C, 0.7));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    decor(cr, n, "\U0001F33B", 110, 1420, 200);
    decor(cr, n, "\U0001F33B", 980, 1480, 170);
    decor(cr, n, "\U0001F98B", 880, 700, 90, 0.8);
}

void winter(cairo_t* cr, Rng& rng, int n) {
    wall(cr, hex(0x6C7BB5), hex(0xE8D3E6));
    for (int i = 0; i < 120; ++i) {
        circle(cr, rng.uniform(0, W), rng.uniform(0, 1500), rng.uniform(3, 9));
    }
    setColor(cr, hex(0xFFFFFF, 0.75));
    cairo_fill(cr);
    // Garland of lights.
    cairo_move_to(cr, -20, 120);
    cairo_curve_to(cr, 300, 260, 700, 260, 1100, 120);
    setColor(cr, hex(0x4F6B4F));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    const unsigned bulbs[] = {0xFF8A8A, 0xFFE08A, 0x8AE0B0, 0x8AC4FF};
    // Eleven bulbs, none at the two ends. Steps in x are even and y follows a parabola: 120 at the
    // ends and 120 + 133 = 253 in the middle, with the bulb another 16 lower. Colours repeat after
    // four.
    for (int i = 1; i < 12; ++i) {
        double u = i / 12.0, x = -20 + 1120 * u;
        double y = 120 + 4 * 140 * u * (1 - u) * 0.95;
        circle(cr, x, y + 16, 13);
        setColor(cr, hex(bulbs[i % 4]));
        cairo_fill(cr);
        // The halo is laid over the bulb, so it brightens the bulb as well as the air round it.
        circle(cr, x, y + 16, 30);
        fillRadial(cr, x, y + 16, 30, hex(bulbs[i % 4], 0.5), hex(bulbs[i % 4], 0));
    }
    // Lays the path and leaves the fill to the caller, who wants a gradient.
    auto drift = [&](double y, double amp) {
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, W * 0.35, y - amp, W * 0.65, y + amp, W, y - amp * 0.3);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
    };
    drift(1380, 80);
    // The gradient starts at 1300, the height of the drift's upper control point (1380 - 80), so
    // the crest cannot rise above it.
    fillVertical(cr, 1300, hex(0xF4F6FF), H, hex(0xDCE3F5));
    decor(cr, n, "\U0001F384", 140, 1640, 240);
    decor(cr, n, "\u26C4", 945, 1690, 190);
    decor(cr, n, "\U0001F319", 900, 360, 120, 0.9);
}

void theater(cairo_t* cr, Rng&, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, hsl(t.hue, 0.3, 0.22), hsl(t.hue, 0.35, 0.4));
    // The screen glowing at the top.
    fillRounded(cr, 150, 110, 780, 440, 20, hex(0xFFF8EC, 0.9));
    roundedRect(cr, 150, 110, 780, 440, 20);
    fillRadial(cr, 540, 330, 520, hex(0xFFFFFF, 0.95), hex(0xFFE6C9, 0.9));
    // The screen's light spills over the whole room; curtains and seats come later and so stay out
    // of it.
    circle(cr, 540, 330, 900);
    fillRadial(cr, 540, 330, 900, hex(0xFFF0D8, 0.25), hex(0xFFF0D8, 0));
    // The screen spans 150 to 930 and the curtains reach 240 and 840, so they cover its sides. The
    // pelmet after them hides their upper ends.
    curtain(cr, 0, 240, 1200, hex(0xC2415B), true);
    curtain(cr, 840, 240, 1200, hex(0xC2415B), false);
    fillRounded(cr, -20, 40, W + 40, 80, 30, hex(0xA8344C));
    // Twelve loops of 92 make 1104, just past the right edge.
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, i * 92, 110);
        cairo_curve_to(cr, i * 92 + 20, 150, i * 92 + 72, 150, i * 92 + 92, 110);
    }
    setColor(cr, hex(0xE7A94E));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Rows of seats at the bottom.
    for (int row = 0; row < 3; ++row) {
        // Rows are 140 apart and the seats 150 high, so each nearer row, drawn later, overlaps the
        // one behind by 10. The third runs from 1780 to 1930, off the bottom.
        double y = 1500 + row * 140;
        for (int i = -1; i < 9; ++i) {
            // Odd rows shift by 65, half the seat pitch. Starting at -1 keeps the left edge filled
            // in them.
            double x = i * 130 + (row % 2) * 65;
            fillRounded(cr, x, y, 116, 150, 34, hsl(350, 0.5, 0.42 - row * 0.04));
            fillRounded(cr, x + 10, y + 12, 96, 60, 22, hsl(350, 0.5, 0.52 - row * 0.04));
        }
    }
    decor(cr, n, "\U0001F37F", 130, 1390, 150);
    decor(cr, n, "\U0001F3AC", 950, 1400, 130);
}

void teaLounge(cairo_t* cr, Rng&, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, t.pale(), t.base());
    for (int i = 0; i < 20; ++i) {
        cairo_rectangle(cr, i * 60, 0, 30, 1460);
    }
    setColor(cr, hex(0xFFFFFF, 0.12));
    cairo_fill(cr);
    // Hanging lamps.
    for (int i = 0; i < 3; ++i) {
        // Lamps hang at 240, 540 and 840. Each is finished, glow included, before the next, and
        // the glow's centre sits at the shade's lower edge.
        double x = 240 + i * 300;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 130);
        setColor(cr, hex(0x5B4636));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, x - 70, 200);
        cairo_curve_to(cr, x - 60, 120, x + 60, 120, x + 70, 200);
        cairo_close_path(cr);
        setColor(cr, hex(0x7A5A44));
        cairo_fill(cr);
        circle(cr, x, 210, 160);
        fillRadial(cr, x, 210, 160, hex(0xFFE3A8, 0.5), hex(0xFFE3A8, 0));
    }
    shelf(cr, n, 285, 570, 250, hex(0x8C6A52));
    shelf(cr, n, 865, 580, 195, hex(0x8C6A52));
    const char* cups[] = {"\u2615", "\U0001FAD6", "\U0001F375", "\U0001F36A", "\U0001F9C1"};
    // One list serves both shelves: the first three stand on the left one, the last two on the
    // right, where i - 3 starts the count again. Their centres are 46 above the shelf, a little
    // more than half of 84.
    for (int i = 0; i < 3; ++i) decor(cr, n, cups[i], 330 + i * 80, 524, 84);
    for (int i = 3; i < 5; ++i) decor(cr, n, cups[i], 915 + (i - 3) * 95, 534, 84);
    cairo_rectangle(cr, 0, 1470, W, H - 1470);
    fillVertical(cr, 1470, hex(0xA47A5C), H, hex(0x7E5C45));
    fillRounded(cr, -20, 1450, W + 40, 46, 18, hex(0xC99C78));
    decor(cr, n, "\U0001FAB4", 110, 1380, 180);
    decor(cr, n, "\U0001F950", 955, 1640, 120);
}

void mansion(cairo_t* cr, Rng& rng, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, hsl(t.hue, 0.22, 0.24), hsl(t.hue, 0.2, 0.42));
    // Damask-like wallpaper: soft diamonds.
    for (int y = 0; y < 1500; y += 140)
        for (int x = (y / 140 % 2) * 80; x < W + 80; x += 160) {
            // Diamonds 48 wide and 80 high, with odd rows moved by 80, half the pitch. They share
            // a single faint fill below.
            cairo_move_to(cr, x, y - 40);
            cairo_line_to(cr, x + 24, y);
            cairo_line_to(cr, x, y + 40);
            cairo_line_to(cr, x - 24, y);
            cairo_close_path(cr);
        }
    setColor(cr, hex(0xFFFFFF, 0.06));
    cairo_fill(cr);
    window(
        cr, 340, 120, 400, 620, hsl(t.hue, 0.15, 0.55),
        [&] {
            cairo_rectangle(cr, 0, 0, W, H);
            fillVertical(cr, 120, hex(0x262446), 740, hex(0x4D4778));
            circle(cr, 540, 330, 90);
            // The gradient's centre is 20 left of and above the disc's, which makes the moon look
            // round.
            fillRadial(cr, 520, 310, 110, hex(0xFFFBE6), hex(0xE8E0C0));
            stars(cr, rng, 360, 140, 720, 720, 12);
        },
        true);
    for (int side = 0; side < 2; ++side) {
        double x = side ? 860 : 80;
        // The frames are drawn directly, so they are checked here. The animals inside use emoji()
        // because decor() would add a ground shadow, and the frame's box already covers them.
        keepClear(n, x, 250, 140, 180);
        fillRounded(cr, x, 250, 140, 180, 10, hex(0xC9A86A));
        fillRounded(cr, x + 14, 264, 112, 152, 6, hsl(t.hue, 0.2, 0.5));
        emoji(cr, side ? "\U0001F43A" : "\U0001F989", x + 70, 340, 80, 0.8);
    }
    for (int side = 0; side < 2; ++side) {
        double x = side ? 900 : 180;
        // Each candle's glow goes first and may reach behind a figurine; the candle itself is
        // checked by decor().
        circle(cr, x, 880, 220);
        fillRadial(cr, x, 880, 220, hex(0xFFD98A, 0.35), hex(0xFFD98A, 0));
        decor(cr, n, "\U0001F56F\uFE0F", x, 900, 120);
    }
    cairo_rectangle(cr, 0, 1490, W, H - 1490);
    fillVertical(cr, 1490, hex(0x5B4A5E), H, hex(0x3E3242));
    rug(cr, 1660, hex(0x8E4A5E));
    decor(cr, n, "\U0001F5DD\uFE0F", 960, 1420, 110);
}

void tavern(cairo_t* cr, Rng&, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, hex(0xB98B62), hex(0xD9B48A));
    for (int i = 0; i < 14; ++i) {
        cairo_move_to(cr, 0, i * 110);
        cairo_line_to(cr, W, i * 110);
    }
    setColor(cr, hex(0x8C623F, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i)
        fillRounded(cr, 100 + i * 380, -20, 60, 1500, 8, hex(0x7A5233, 0.7));
    fillRounded(cr, -20, 60, W + 40, 70, 10, hex(0x6B4A2E));
    // Lanterns either side of the top figurine, the sign hung above it.
    for (int i = 0; i < 2; ++i) {
        // The chain ends at 220 and the lantern's box starts at 225, so the two have to be moved
        // together.
        double x = 200 + i * 700;
        cairo_move_to(cr, x, 130);
        cairo_line_to(cr, x, 220);
        setColor(cr, hex(0x3B2A2A));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        circle(cr, x, 280, 200);
        fillRadial(cr, x, 280, 200, hex(0xFFD27A, 0.5), hex(0xFFD27A, 0));
        decor(cr, n, "\U0001F3EE", x, 280, 110);
    }
    // The sign is built from plain shapes and two emoji, so one check of its outer board stands
    // for them all.
    keepClear(n, 400, 140, 280, 116);
    fillRounded(cr, 400, 140, 280, 116, 18, hex(0x8C623F));
    fillRounded(cr, 412, 152, 256, 92, 12, t.base());
    emoji(cr, "\U0001F344", 490, 198, 72);
    emoji(cr, "\U0001F372", 590, 198, 72);
    // Two short shelves: on the left above the lowest figurine there, on the
    // right above the one by the wall.
    shelf(cr, n, 40, 700, 190, hex(0x6B4A2E));
    shelf(cr, n, 840, 600, 210, hex(0x6B4A2E));
    // Things on the shelves are placed by their centres: 654 + 42 = 696 on the shelf at 700, and
    // 594 and 596 on the one at 600. The smaller one sits lower for its size of 76.
    decor(cr, n, "\U0001F37A", 92, 654, 84);
    decor(cr, n, "\U0001F344", 180, 654, 84);
    decor(cr, n, "\U0001F9EA", 895, 556, 76);
    decor(cr, n, "\U0001F4DC", 992, 554, 84);
    cairo_rectangle(cr, 0, 1480, W, H - 1480);
    fillVertical(cr, 1480, hex(0x8C623F), H, hex(0x6B4A2E));
    fillRounded(cr, -20, 1460, W + 40, 44, 16, hex(0xA8784F));
    decor(cr, n, "\U0001FAB5", 105, 1405, 125);
    decor(cr, n, "\U0001F6E2\uFE0F", 950, 1650, 150);
}

void office(cairo_t* cr, Rng& rng, int n) {
    const PackTheme& t = packTheme(n);
    wall(cr, t.pale(), t.base());
    window(cr, 60, 100, 960, 560, hex(0xF4F8FA), [&] {
        cairo_rectangle(cr, 0, 0, W, H);
        fillVertical(cr, 100, hex(0xA8DAF0), 660, hex(0xF2F6E8));
        for (int i = 0; i < 14; ++i) {
            // Fourteen blocks, 64 wide every 72, stand on the window's lower edge at 660 and grow
            // upwards. Each takes two draws, height and then shade.
            double x = 60 + i * 72, h = rng.uniform(140, 380);
            cairo_rectangle(cr, x, 660 - h, 64, h);
            setColor(cr, hsl(t.hue, 0.25, rng.uniform(0.62, 0.76)));
            cairo_fill(cr);
            // Panes start 20 below the roof and repeat every 36 until 640. Columns at 10, 28 and
            // 46 make three across a block. They follow their own block's fill, or it would cover
            // them.
            for (double wy = 660 - h + 20; wy < 640; wy += 36)
                for (double wx = x + 10; wx < x + 56; wx += 18) cairo_rectangle(cr, wx, wy, 9, 16);
            setColor(cr, hex(0xFFFFFF, 0.45));
            cairo_fill(cr);
        }
        cloud(cr, 300, 220, 90, hex(0xFFFFFF, 0.85));
    });
    // A clock and two pinned notes in the gaps between the figurines.
    decor(cr, n, "\U0001F570\uFE0F", 655, 765, 100, 0.85);
    for (auto [x, y, w, h] :
         {std::tuple{40.0, 710.0, 190.0, 140.0}, {580.0, 935.0, 160.0, 124.0}}) {
        // Each note is checked as a whole before its three lines are drawn. The lines are 28
        // apart, the first at full width, the others 65 and 80 percent of it.
        keepClear(n, x, y, w, h);
        fillRounded(cr, x, y, w, h, 14, hex(0xFFFFFF, 0.35));
        fillRounded(cr, x + 18, y + 20, w - 36, 10, 5, hsl(t.hue, 0.3, 0.6, 0.5));
        fillRounded(cr, x + 18, y + 48, (w - 36) * 0.65, 10, 5, hsl(t.hue, 0.3, 0.6, 0.5));
        fillRounded(cr, x + 18, y + 76, (w - 36) * 0.8, 10, 5, hsl(t.hue, 0.3, 0.6, 0.5));
    }
    cairo_rectangle(cr, 0, 1480, W, H - 1480);
    fillVertical(cr, 1480, hex(0xD9DEE3), H, hex(0xB9C2CA));
    fillRounded(cr, -20, 1460, W + 40, 44, 16, hex(0xF0F3F5));
    decor(cr, n, "\U0001FAB4", 110, 1390, 180);
    decor(cr, n, "\u2615", 950, 1650, 110);
}

// Indexed by stage number, with `basic` at 0. The order must agree with the themes and the
// figurines' places, which are looked up with the same number.
void (*const kScenes[13])(cairo_t*, Rng&, int) = {
    basic,  freshMorning, rainyDay,  kitchen, classroom, coastline, summer,
    winter, theater,      teaLounge, mansion, tavern,    office,
};

// Draws stage `number` scaled by `scale` (1 for the table's own picture).
CanvasPtr scene(int number, double scale) {
    auto c = std::make_unique<Canvas>(int(std::lround(W * scale)), int(std::lround(H * scale)));
    cairo_t* cr = c->cr();
    // With this scale the scenes keep their own units, and a small picture is drawn anew at its
    // size instead of being shrunk from the large one.
    cairo_scale(cr, scale, scale);
    // Name and number give each stage its own stream, and the scale plays no part in it, so a
    // thumbnail gets the same stars and raindrops as the full picture.
    Rng rng("stage", uint64_t(number));
    // `number` must be 0 to 12. The vignette follows so that it also darkens the props near the
    // edges.
    kScenes[number](cr, rng, number);
    vignette(cr, hex(0x3B2A2A, 0.18));
    return c;
}

// The part of a stage that shows its character best: the upper middle.
void paintCrop(cairo_t* cr, int number, double x, double y, double size, double radius) {
    // The crop shows 900 of the stage's 1080 units, starting 60 below its top. For size 264 the
    // scale is 0.293 and the picture 317 by 563; it is shifted left by 26.5 and up by 17.6, so
    // units 90 to 990 across and 60 to 960 down fill the square.
    CanvasPtr s = scene(number, size / 900.0);
    cairo_save(cr);
    roundedRect(cr, x, y, size, size, radius);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s->surface(), x - (s->width() - size) / 2, y - 60 * size / 900.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

CanvasPtr stage(int number) {
    return scene(number, 1.0);
}

CanvasPtr stageItem(int number) {
    CanvasPtr c = newCanvas(PictureGroup::StageItem);
    cairo_t* cr = c->cr();
    fillRounded(cr, 10, 16, 280, 280, 44, hex(0x3B2A2A, 0.18));
    // This white card lies over the shadow and leaves a border of 12 round the crop, which starts
    // at 18.
    fillRounded(cr, 6, 6, 288, 288, 48, hex(0xFFFFFF));
    paintCrop(cr, number, 18, 18, 264, 38);
    return c;
}

CanvasPtr stageTile(int number) {
    CanvasPtr c = newCanvas(PictureGroup::StageTile);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(number);
    tileGround(cr, theme);
    paintCrop(cr, number, 22, 20, 256, 30);
    // The stroke is centred on the crop's edge, 3 to each side, and so covers the clipped rim.
    roundedRect(cr, 22, 20, 256, 256, 30);
    setColor(cr, hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    return c;
}

}  // namespace assetgen
