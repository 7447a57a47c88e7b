// The offline advert network's pictures: three full-screen adverts for the
// maker's other games (fictional), and the page's chips: the AD tag, the
// countdown ring, the close control, the reward check and the progress bar.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/ads/AdCreatives.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Color kChip = hex(0x2E2030, 0.55);

// A round bun with a sleepy smile and pink cheeks.
void mochi(cairo_t* cr, double cx, double cy, double r, const Color& body, bool happy) {
    // The shadow is drawn first and sits low. It reaches down to cy + r while the flattened body
    // ends at cy + 0.82 r, so a rim of it shows under the bun.
    ellipse(cr, cx, cy + r * 0.78, r * 1.05, r * 0.22);
    setColor(cr, hex(0x6B3E2E, 0.18));
    cairo_fill(cr);
    // The scale flattens the circle about its own centre. Cairo transforms points as they are
    // added to the path, so the squashed outline survives the restore, while the gradient and the
    // strokes below stay undistorted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.82);
    circle(cr, 0, 0, r);
    cairo_restore(cr);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.5, body.lighter(0.7), body);
    ellipse(cr, cx - r * 0.3, cy - r * 0.45, r * 0.28, r * 0.12);
    setColor(cr, hex(0xFFFFFF, 0.6));
    cairo_fill(cr);
    const Color ink = hex(0x5B3A3A);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.07);
    setColor(cr, ink);
    for (int side : {-1, 1}) {
        double ex = cx + side * r * 0.32, ey = cy + r * 0.02;
        if (happy) {
            // With y pointing down, running from -0.3 back to -kPi + 0.3 passes over the top,
            // which gives closed eyes arched upwards. The mouth below runs through the bottom
            // instead and becomes a smile.
            cairo_arc_negative(cr, ex, ey + r * 0.06, r * 0.1, -0.3, -kPi + 0.3);
            cairo_stroke(cr);
        } else {
            circle(cr, ex, ey, r * 0.07);
            cairo_fill(cr);
        }
        ellipse(cr, cx + side * r * 0.55, cy + r * 0.2, r * 0.14, r * 0.08);
        setColor(cr, hsl(350, 0.9, 0.75, 0.8));
        cairo_fill(cr);
        // The cheek has changed the source colour. Without this the second eye and the mouth would
        // come out pink.
        setColor(cr, ink);
    }
    cairo_arc(cr, cx, cy + r * 0.12, r * 0.12, 0.3, kPi - 0.3);
    cairo_stroke(cr);
}

// Painted from back to front, so the order of the blocks decides what covers what: the cord goes
// over the flags, the cakes over the window and the buns over the counter.
void bakery(cairo_t* cr, Rng& rng) {
    // Bunting under the top edge.
    const double hues[] = {350, 40, 160, 200, 280};
    // Flags are 96 wide at steps of 104, which leaves gaps of 8. The last one starts at 976 and
    // ends at 1072, just inside the picture's width of 1080.
    for (int i = 0; i < 10; ++i) {
        double x = 40 + i * 104, y = 250 + 24 * std::sin(i * 0.6);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 96, y + 8);
        cairo_line_to(cr, x + 50, y + 110);
        cairo_close_path(cr);
        setColor(cr, hsl(hues[i % 5], 0.7, 0.8));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, 240);
    cairo_curve_to(cr, 360, 290, 720, 200, 1080, 260);
    setColor(cr, hex(0xFFFFFF, 0.8));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // A shop window with a striped awning.
    for (int i = 0; i < 9; ++i) {
        // Nine stripes of 107 run from 60 to 1023. Even ones are pink, so the awning begins and
        // ends in pink.
        cairo_rectangle(cr, 60 + i * 107, 420, 107, 120);
        setColor(cr, i % 2 ? hex(0xFFFFFF) : hsl(350, 0.7, 0.78));
        cairo_fill(cr);
    }
    for (int i = 0; i < 9; ++i) {
        // Half discs hang from the awning's lower edge at 420 + 120 = 540. Their radius is half a
        // stripe, and they repeat the stripes' colours, so each reads as the end of its stripe.
        cairo_arc(cr, 113 + i * 107, 540, 53.5, 0, kPi);
        setColor(cr, i % 2 ? hex(0xFFFFFF) : hsl(350, 0.7, 0.78));
        cairo_fill(cr);
    }
    fillRounded(cr, 110, 620, 860, 460, 40, hex(0xFFF6EC, 0.7));
    for (int i = 0; i < 3; ++i)
        emoji(cr, i == 1 ? "🧁" : i ? "🥐" : "🍰", 260 + i * 280, 730, 140);
    for (int i = 0; i < 4; ++i) emoji(cr, i % 2 ? "🍪" : "🍩", 200 + i * 227, 880, 100);
    // The counter, and the buns on it.
    fillRounded(cr, 40, 1180, 1000, 120, 30, hex(0xC98F6B));
    fillRounded(cr, 40, 1160, 1000, 60, 30, hex(0xE8B990));
    // The centres differ so that the bases line up: the body ends at cy + 0.82 r, which is about
    // 1195, 1199 and 1190 for the three buns. A new size needs a new cy to stay on the counter.
    mochi(cr, 330, 1080, 140, hex(0xFFE9EE), false);
    mochi(cr, 620, 1060, 170, hex(0xFFFFFF), true);
    mochi(cr, 870, 1100, 110, hsl(110, 0.45, 0.85), false);
    for (int i = 0; i < 10; ++i)
        sparkle(cr, rng.uniform(60, 1020), rng.uniform(300, 1150), rng.uniform(24, 48),
                hex(0xFFFFFF, 0.9));
}

// A soft round light: the path is filled from the colour at the middle to nothing.
void glow(cairo_t* cr, double cx, double cy, double r, const Color& c) {
    circle(cr, cx, cy, r);
    // The outer colour is the same one with no opacity, so the light fades without shifting
    // towards another hue.
    fillRadial(cr, cx, cy, r, c, c.withAlpha(0));
}

void pond(cairo_t* cr, Rng& rng) {
    // Stars come first, so the moon and the far shore cover those that fall behind them.
    for (int i = 0; i < 60; ++i) {
        circle(cr, rng.uniform(0, 1080), rng.uniform(160, 800), rng.uniform(1.5, 4.5));
        setColor(cr, hex(0xFFFFFF, rng.uniform(0.4, 0.9)));
        cairo_fill(cr);
    }
    glow(cr, 800, 420, 280, hex(0xFFF3C4, 0.45));
    circle(cr, 800, 420, 120);
    fillRadial(cr, 770, 390, 150, hex(0xFFFBE6), hex(0xFFE7A0));
    // Far shore, then the water down to the bottom, with the moon's path on it.
    cairo_rectangle(cr, 0, 870, 1080, 1050);
    // The water ends in the same colour as the bottom of this advert's sky in kGames; a change to
    // one should be made to the other.
    fillVertical(cr, 870, hsl(220, 0.45, 0.3), 1920, hsl(190, 0.5, 0.36));
    cairo_move_to(cr, 0, 820);
    cairo_curve_to(cr, 300, 760, 700, 800, 1080, 770);
    // The shore goes down to 880, ten past the water's top edge at 870, and so hides the seam.
    cairo_line_to(cr, 1080, 880);
    cairo_line_to(cr, 0, 880);
    cairo_close_path(cr);
    setColor(cr, hsl(230, 0.35, 0.18));
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        // The moon's path narrows and fades on its way down. From the first streak to the last, y
        // goes from 905 to 1295, the width factor from 1 to 0.48 and the opacity from 0.45 to
        // 0.125. More than 18 streaks would make the opacity negative.
        double y = 905 + i * 30, w = rng.uniform(60, 170) * (1 - i * 0.04);
        ellipse(cr, 800 + rng.uniform(-20, 20), y, w / 2, 5);
        setColor(cr, hex(0xFFF3C4, 0.45 - i * 0.025));
        cairo_fill(cr);
    }
    // Lanterns afloat, each with its glow and its warm reflection.
    const double lx[] = {180, 420, 640, 300, 900, 560}, ly[] = {980, 1060, 960, 1180, 1120, 1220};
    // The three arrays are read with one index, so a lantern is added by extending each of them
    // and the loop's bound.
    const double ls[] = {120, 150, 100, 110, 130, 90};
    for (int i = 0; i < 6; ++i) {
        // The reflection and the glow go down before the lantern, which would otherwise be tinted
        // by them.
        ellipse(cr, lx[i], ly[i] + ls[i] * 0.8, ls[i] * 0.3, ls[i] * 0.5);
        fillRadial(cr, lx[i], ly[i] + ls[i] * 0.8, ls[i] * 0.5, hsl(30, 1.0, 0.6, 0.5),
                   hsl(30, 1.0, 0.6, 0.0));
        glow(cr, lx[i], ly[i] - ls[i] * 0.2, ls[i] * 1.1, hsl(35, 1.0, 0.65, 0.5));
        emoji(cr, "🏮", lx[i], ly[i] - ls[i] * 0.2, ls[i]);
    }
    emoji(cr, "🪷", 120, 1250, 110);
    emoji(cr, "🪷", 980, 1000, 90);
    emoji(cr, "🐟", 760, 1250, 90, 0.8);
    // Lanterns rising to the sky.
    for (int i = 0; i < 5; ++i) {
        double x = rng.uniform(80, 1000), y = rng.uniform(300, 700), size = rng.uniform(40, 70);
        glow(cr, x, y, size * 1.3, hsl(35, 1.0, 0.7, 0.45));
        emoji(cr, "🏮", x, y, size, 0.9);
    }
}

// Sizes are fractions of the width, so a cloud scales as a whole. Each part holds an x offset, a y
// offset and a radius: at a width of 360 the first circle lies 126 to the left and 18 down, with a
// radius of 79.2.
void cloudPuff(cairo_t* cr, double cx, double cy, double w) {
    const double parts[][3] = {
        {-0.35, 0.05, 0.22}, {-0.1, -0.12, 0.3}, {0.2, -0.05, 0.26}, {0.38, 0.08, 0.18}};
    for (auto& p : parts) circle(cr, cx + p[0] * w, cy + p[1] * w, p[2] * w);
    fillRounded(cr, cx - w * 0.45, cy, w * 0.9, w * 0.22, w * 0.11, hex(0xFFFFFF));
    for (auto& p : parts) {
        circle(cr, cx + p[0] * w, cy + p[1] * w, p[2] * w);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    }
}

void garden(cairo_t* cr, Rng& rng) {
    // A rainbow behind everything.
    const double hues[] = {0, 30, 55, 120, 200, 265};
    for (int i = 0; i < 6; ++i) {
        // The radius shrinks by 34 a band, the same as the line width, so the bands touch without
        // gaps. From kPi to 2 * kPi is the upper half, since y points down.
        cairo_arc(cr, 540, 1000, 620 - i * 34, kPi, 2 * kPi);
        setColor(cr, hsl(hues[i], 0.8, 0.78, 0.75));
        cairo_set_line_width(cr, 34);
        cairo_stroke(cr);
    }
    cloudPuff(cr, 200, 420, 360);
    cloudPuff(cr, 880, 320, 300);
    cloudPuff(cr, 860, 760, 260);
    // The floating island: earth under, grass on top, flowers in teacups.
    cairo_move_to(cr, 160, 980);
    cairo_curve_to(cr, 260, 1300, 820, 1300, 920, 980);
    cairo_close_path(cr);
    fillVertical(cr, 980, hex(0xC98F6B), 1240, hex(0x9C6B50));
    // The grass spans 150 to 930, slightly wider than the earth's 160 to 920, and so covers its
    // straight top edge.
    ellipse(cr, 540, 980, 390, 80);
    fillRadial(cr, 480, 950, 420, hsl(110, 0.55, 0.72), hsl(120, 0.45, 0.55));
    const char* flowers[] = {"🌷", "🌻", "🌼", "🌸", "🌷"};
    for (int i = 0; i < 5; ++i) emoji(cr, flowers[i], 300 + i * 120, 900 - (i % 2) * 40, 120);
    emoji(cr, "🫖", 420, 1000, 120);
    emoji(cr, "☕", 680, 1010, 100);
    emoji(cr, "🐝", 780, 700, 80);
    emoji(cr, "🦋", 250, 720, 90);
    emoji(cr, "🦋", 640, 600, 70);
    // The rainbow's feet rest on clouds.
    cloudPuff(cr, 110, 1000, 320);
    cloudPuff(cr, 970, 1000, 320);
    for (int i = 0; i < 8; ++i)
        sparkle(cr, rng.uniform(60, 1020), rng.uniform(200, 1200), rng.uniform(24, 44),
                hex(0xFFFFFF, 0.9));
}

// One row holds what differs between adverts; the sky, the shade and the card are shared code in
// advertArt. The draw function paints over the finished sky and should keep what matters above y =
// 1360, where the card begins.
struct Game {
    const char* title;
    const char* tagline;
    Color top, bottom;  // the sky of the picture
    Color accent;       // the title's outline and the stars
    void (*draw)(cairo_t*, Rng&);
};

// The position in the list is the advert's number less one. The jingles are picked the same way,
// so both lists must keep the same order: number 2 is Lantern Pond in each.
const Game kGames[] = {
    {"Mochi Bakery", "Bake little buns that giggle", hsl(25, 0.95, 0.86), hsl(340, 0.75, 0.84),
     hsl(345, 0.6, 0.6), bakery},
    {"Lantern Pond", "Float a lantern, catch a wish", hsl(245, 0.45, 0.25), hsl(190, 0.5, 0.36),
     hsl(30, 0.9, 0.6), pond},
    {"Cloud Garden", "Grow flowers on the clouds", hsl(200, 0.8, 0.82), hsl(150, 0.55, 0.84),
     hsl(160, 0.5, 0.42), garden},
};

// This also guards the lookup in advertArt, whose clamp relies on kAdCreativeCount: with fewer
// rows it could read past the end.
static_assert(std::size(kGames) == pt::kAdCreativeCount, "a picture for every advertised game");

// The lower card: the game's name, its line, the studio and a rating.
void card(cairo_t* cr, const Game& g) {
    // The card's shadow is the same shape drawn 16 lower, before the card itself.
    fillRounded(cr, 70, 1376, 940, 440, 64, hex(0x3B2A2A, 0.18));
    fillRounded(cr, 70, 1360, 940, 440, 64, hex(0xFFFBF6, 0.96));
    TextStyle title;
    // A limit of 820 inside the 940 wide card leaves 60 at either side for the longest text.
    title.size = 118, title.color = hex(0xFFFFFF), title.maxWidth = 820;
    title.outline = g.accent, title.outlineWidth = 14;
    text(cr, g.title, 540, 1480, title);
    TextStyle line;
    line.size = 50, line.color = hex(0x6B5548), line.maxWidth = 820;
    text(cr, g.tagline, 540, 1600, line);
    TextStyle small;
    small.size = 40, small.color = hex(0x9A8478);
    text(cr, "by Plumtik Studio", 540, 1690, small);
    // Five stars at 420 to 660, 60 apart, are centred on 540 like the texts.
    for (int i = 0; i < 5; ++i) sparkle(cr, 420 + i * 60, 1748, 40, hsl(45, 0.95, 0.6));
}

// The radius comes from the width alone, so the chip's canvas has to be at least as tall as it is
// wide.
void chipDisc(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, w / 2 - 8);
    setColor(cr, kChip);
    cairo_fill(cr);
}

}  // namespace

CanvasPtr advertArt(int number) {
    CanvasPtr c = newCanvas(PictureGroup::AdArt);
    cairo_t* cr = c->cr();
    // Numbers start at 1, and those out of range take the nearest advert, so 0 gives the first and
    // a number too high the last.
    const Game& g = kGames[std::clamp(number, 1, pt::kAdCreativeCount) - 1];
    // The random source depends on the name and the number alone, so drawing the same advert again
    // scatters its stars and sparkles the same way.
    Rng rng("AdArt", uint64_t(number));
    cairo_rectangle(cr, 0, 0, 1080, 1920);
    fillVertical(cr, 0, g.top, 1920, g.bottom);
    // The scene must come after the sky and before the shade and the card, which lie on top of it.
    g.draw(cr, rng);
    // Under the chips, a soft shade so they read on any picture.
    cairo_rectangle(cr, 0, 0, 1080, 200);
    fillVertical(cr, 0, hex(0x2E2030, 0.2), 200, hex(0x2E2030, 0.0));
    card(cr, g);
    return c;
}

CanvasPtr advertChip(const std::string& name) {
    // Names other than the tag and the bar get the badge canvas. One that no branch below knows is
    // returned with nothing drawn on it.
    const PictureGroup group = name == "AdTag"   ? PictureGroup::AdTag
                               : name == "AdBar" ? PictureGroup::AdBar
                                                 : PictureGroup::AdBadge;
    CanvasPtr c = newCanvas(group);
    cairo_t* cr = c->cr();
    const double w = c->width(), h = c->height();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (name == "AdTag") {
        // A corner radius of half the height turns the box into a pill, set in by 4 at each edge.
        fillRounded(cr, 4, 4, w - 8, h - 8, (h - 8) / 2, kChip);
        TextStyle t;
        t.size = 44, t.color = hex(0xFFFFFF);
        text(cr, "AD", w / 2, h / 2, t);
    } else if (name == "AdBar") {
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    } else if (name == "AdRing") {
        chipDisc(cr, w, h);
        // The line of 8 is centred on w / 2 - 22, so its outer edge is at w / 2 - 18 and leaves 10
        // of the dark disc visible around it.
        circle(cr, w / 2, h / 2, w / 2 - 22);
        setColor(cr, hex(0xFFFFFF, 0.85));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    } else if (name == "AdClose") {
        chipDisc(cr, w, h);
        cairo_move_to(cr, w * 0.36, h * 0.36);
        cairo_line_to(cr, w * 0.64, h * 0.64);
        // The second move starts a new stroke, so the two arms of the cross are not joined by a
        // line at the side.
        cairo_move_to(cr, w * 0.64, h * 0.36);
        cairo_line_to(cr, w * 0.36, h * 0.64);
        setColor(cr, hex(0xFFFFFF));
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    } else if (name == "AdCheck") {
        circle(cr, w / 2, h / 2, w / 2 - 8);
        fillRadial(cr, w * 0.4, h * 0.35, w * 0.7, hsl(150, 0.55, 0.72), hsl(165, 0.5, 0.5));
        cairo_move_to(cr, w * 0.3, h * 0.52);
        cairo_line_to(cr, w * 0.45, h * 0.66);
        cairo_line_to(cr, w * 0.71, h * 0.36);
        setColor(cr, hex(0xFFFFFF));
        cairo_set_line_width(cr, 14);
        // The tick is one bent line, so its corner needs a round join to match the round ends set
        // at the top.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    return c;
}

}  // namespace assetgen
