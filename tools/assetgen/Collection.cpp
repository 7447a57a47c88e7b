// The collection book and the card page: their paper backgrounds, the tiles
// of items not found yet, the card backs and the completion rosette, all in the
// packs' colours.
#include <cmath>

#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

const Color kCream = hex(0xFFF6EC);
const Color kPlum = hsl(330, 0.45, 0.62);
constexpr double kPi = 3.14159265358979;

// A dashed seam inside a rounded shape, like stitching on a fabric cover.
void stitch(cairo_t* cr, double x, double y, double w, double h, double r, const Color& c,
            double width) {
    roundedRect(cr, x, y, w, h, r);
    double dash[] = {width * 3, width * 2.4};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

CanvasPtr pageBackground(int which) {
    // 0: the book, cream and blush; 1: the card page, a little lilac.
    CanvasPtr c = newCanvas(PictureGroup::PageBackground);
    cairo_t* cr = c->cr();
    const Color top = which == 0 ? kCream : hsl(280, 0.45, 0.95);
    const Color bottom = which == 0 ? hsl(345, 0.6, 0.9) : hsl(330, 0.5, 0.91);
    cairo_rectangle(cr, 0, 0, 1080, 1920);
    fillVertical(cr, 0, top, 1920, bottom);
    // A soft gingham: wide pale bands both ways.
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 96, 0, 44, 1920);
        cairo_rectangle(cr, 0, i * 170, 1080, 44);
    }
    setColor(cr, hex(0xFFFFFF, 0.22));
    cairo_fill(cr);
    Rng rng(which == 0 ? "BookBG" : "CardBG");
    for (int i = 0; i < 16; ++i) {
        double x = rng.uniform(40, 1040), y = rng.uniform(40, 1880);
        if (i % 2)
            sparkle(cr, x, y, rng.uniform(20, 40), hex(0xFFFFFF, 0.75));
        else
            musicNote(cr, x, y, rng.uniform(36, 60), hex(0xFFFFFF, 0.6), i % 4 == 0);
    }
    if (which == 0) {
        // The book's page: a sheet with stitched edges behind the tiles.
        fillRounded(cr, 52, 414, 976, 1290, 64, hex(0x3B2A2A, 0.1));
        fillRounded(cr, 52, 400, 976, 1290, 64, hex(0xFFFFFF, 0.85));
        stitch(cr, 72, 420, 936, 1250, 50, kPlum.lighter(0.5), 6);
    }
    // A band for the titles, beside the shell's coin counter and its buttons.
    fillRounded(cr, 405, 190, 630, 186, 60, hex(0xFFFFFF, 0.7));
    return c;
}

CanvasPtr tileUnknown(int pack) {
    // A tile not found yet: the pack's colour, washed out, with a stitched "?".
    CanvasPtr c = newCanvas(PictureGroup::TileUnknown);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(pack);
    fillRounded(cr, 6, 10, 288, 284, 40, theme.deep().withAlpha(0.25));
    roundedRect(cr, 6, 4, 288, 284, 40);
    fillVertical(cr, 4, theme.pale().lighter(0.5), 288, theme.pale());
    stitch(cr, 26, 24, 248, 244, 28, theme.base().darker(0.05), 5);
    ellipse(cr, 150, 226, 70, 16);
    setColor(cr, theme.base().withAlpha(0.7));
    cairo_fill(cr);
    TextStyle q;
    q.size = 140, q.color = hex(0xFFFFFF);
    q.outline = theme.base(), q.outlineWidth = 10;
    text(cr, "?", 150, 134, q);
    return c;
}

CanvasPtr cardBack(int pack) {
    // The back every card shows until it is turned: the pack's colour, a quilted
    // pattern and a plum medallion.
    CanvasPtr c = newCanvas(PictureGroup::CardBack);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(pack);
    fillRounded(cr, 0, 0, 600, 840, 48, theme.deep());
    roundedRect(cr, 12, 12, 576, 816, 40);
    fillVertical(cr, 12, theme.base().lighter(0.3), 828, theme.base());
    cairo_save(cr);
    roundedRect(cr, 40, 40, 520, 760, 30);
    cairo_clip(cr);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
            double cx = 40 + x * 76 + (y % 2) * 38, cy = 40 + y * 76;
            cairo_move_to(cr, cx, cy - 30);
            cairo_line_to(cr, cx + 30, cy);
            cairo_line_to(cr, cx, cy + 30);
            cairo_line_to(cr, cx - 30, cy);
            cairo_close_path(cr);
        }
    setColor(cr, hex(0xFFFFFF, 0.16));
    cairo_fill(cr);
    cairo_restore(cr);
    stitch(cr, 40, 40, 520, 760, 30, hex(0xFFFFFF, 0.8), 6);
    for (auto [x, y] : {std::pair{96.0, 100.0}, {504.0, 100.0}, {96.0, 740.0}, {504.0, 740.0}})
        sparkle(cr, x, y, 34, hex(0xFFFFFF, 0.9));
    return c;
}

CanvasPtr completeMark() {
    // A gold rosette with a star: every item of the pack has been found.
    CanvasPtr c = newCanvas(PictureGroup::CompleteMark);
    cairo_t* cr = c->cr();
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 120 + side * 18, 140);
        cairo_line_to(cr, 120 + side * 70, 232);
        cairo_line_to(cr, 120 + side * 40, 222);
        cairo_line_to(cr, 120 + side * 26, 238);
        cairo_line_to(cr, 120 + side * 2, 150);
        cairo_close_path(cr);
        setColor(cr, hsl(350, 0.7, side < 0 ? 0.66 : 0.6));
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        double a = i * kPi / 8;
        circle(cr, 120 + 80 * std::cos(a), 104 + 80 * std::sin(a), 26);
    }
    setColor(cr, hsl(40, 0.9, 0.62));
    cairo_fill(cr);
    circle(cr, 120, 104, 86);
    fillRadial(cr, 100, 80, 110, hsl(48, 1.0, 0.8), hsl(40, 0.9, 0.6));
    circle(cr, 120, 104, 70);
    setColor(cr, hex(0xFFFFFF, 0.85));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    star(cr, 120, 108, 50, 22);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    sparkle(cr, 196, 36, 30, hex(0xFFFFFF));
    return c;
}

CanvasPtr speechBubble() {
    // What a character says: a white bubble with its tail up towards the name.
    CanvasPtr c = newCanvas(PictureGroup::SpeechBubble);
    cairo_t* cr = c->cr();
    auto shape = [&](double dy) {
        roundedRect(cr, 10, 40 + dy, 800, 244, 60);
        cairo_move_to(cr, 380, 42 + dy);
        cairo_line_to(cr, 410, 8 + dy);
        cairo_line_to(cr, 446, 42 + dy);
        cairo_close_path(cr);
    };
    shape(8);
    setColor(cr, hex(0x3B2A2A, 0.12));
    cairo_fill(cr);
    shape(0);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    stitch(cr, 30, 58, 760, 208, 44, kPlum.lighter(0.6), 4);
    return c;
}

}  // namespace assetgen
