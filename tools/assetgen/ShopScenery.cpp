// The shop's scenery: the shop's wallpaper with its awning and shelves, the
// purchase page's warm spotlight, the pack's glow, the new item's sparkles and
// the tile each pack stands on.
#include <cmath>

#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Rng.h"

namespace assetgen {

namespace {

const Color kCreamWall = hex(0xFFF4EA);
const Color kStripe = hsl(345, 0.7, 0.9);
const Color kAwningRed = hsl(350, 0.62, 0.72);
const Color kShelf = hex(0xD9A67E);

void awning(cairo_t* cr, double width) {
    // An odd number of stripes puts red at both ends. At width 1080 each is 120 wide.
    const int stripes = 9;
    const double w = width / stripes, top = 0, depth = 190;
    for (int i = 0; i < stripes; ++i) {
        double x = i * w;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w, depth);
        // The arc starts at the corner just reached and swings below it to the left side, giving a
        // scallop of radius w / 2. At width 1080 the awning thus hangs to 190 + 60 = 250.
        cairo_arc(cr, x + w / 2, depth, w / 2, 0, M_PI);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? hex(0xFFFFFF) : kAwningRed);
        // The path is kept so that the stroke can trace the same stripe.
        cairo_fill_preserve(cr);
        setColor(cr, kAwningRed.darker(0.2).withAlpha(0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 0, width, 26);
    setColor(cr, kAwningRed.darker(0.25));
    cairo_fill(cr);
}

// A wooden ledge under each row of packs.
void shelf(cairo_t* cr, double y) {
    // The shadow ends 16 pixels below the board, and only that strip remains visible once the
    // board covers the rest.
    fillRounded(cr, 30, y + 12, 1020, 34, 14, hex(0x3B2A2A, 0.14));
    fillRounded(cr, 30, y, 1020, 30, 14, kShelf);
    fillRounded(cr, 30, y, 1020, 10, 5, kShelf.lighter(0.35));
}

}  // namespace

CanvasPtr shopBackdrop(bool purchase) {
    CanvasPtr c = newCanvas(PictureGroup::ShopBackdrop);
    cairo_t* cr = c->cr();
    if (purchase) {
        // A warm room dimmed around a soft pool of light where the pack stands.
        cairo_rectangle(cr, 0, 0, 1080, 1920);
        fillRadial(cr, 540, 760, 1150, hsl(30, 0.9, 0.9), hsl(330, 0.35, 0.62));
        // The fixed name keeps the dots in the same places on every run; another name would
        // scatter them anew.
        Rng rng("BuyBG");
        whiteDots(cr, rng, 26, 1080, 1920, 8, 26, 0.1, 0.3);
        return c;
    }
    cairo_rectangle(cr, 0, 0, 1080, 1920);
    setColor(cr, kCreamWall);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        // Stripes are 40 wide with 40 between. The last one starts at 1060 and is cut off by the
        // canvas edge at 1080.
        cairo_rectangle(cr, i * 80 + 20, 0, 40, 1920);
        setColor(cr, kStripe.withAlpha(0.45));
        cairo_fill(cr);
    }
    // Under each row of the shop's tiles.
    for (double y : {705.0, 1040.0, 1375.0, 1710.0}) shelf(cr, y);
    // Painted last so that it hangs over the striped wall; its scallops end far above the first
    // shelf.
    awning(cr, 1080);
    return c;
}

CanvasPtr packGlow() {
    CanvasPtr c = newCanvas(PictureGroup::Glow);
    cairo_t* cr = c->cr();
    const double cx = c->width() / 2.0, cy = c->height() / 2.0, r = c->width() / 2.0;
    // Soft rays turning round the centre, under a round warm light.
    const int rays = 16;
    for (int i = 0; i < rays; ++i) {
        // Rays are 22.5 degrees apart and spread about 6.2 to each side, which leaves slightly
        // less gap than ray.
        double a = 2 * M_PI * i / rays, spread = M_PI / rays * 0.55;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a - spread), cy + r * std::sin(a - spread));
        cairo_line_to(cr, cx + r * std::cos(a + spread), cy + r * std::sin(a + spread));
        cairo_close_path(cr);
    }
    // One gradient serves all the rays, since they form a single path. Its alpha reaches 0 at r,
    // so the straight outer ends of the rays don't show.
    cairo_pattern_t* rayFade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(rayFade, 0, 1, 0.97, 0.86, 0.55);
    cairo_pattern_add_color_stop_rgba(rayFade, 1, 1, 0.97, 0.86, 0);
    cairo_set_source(cr, rayFade);
    cairo_fill(cr);
    // The context holds its own reference to the source; this gives up only ours.
    cairo_pattern_destroy(rayFade);
    circle(cr, cx, cy, r * 0.62);
    // The light fades to nothing exactly at the edge of its circle, so no rim shows against the
    // rays.
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.62);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.98, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.9, 0.8, 0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    return c;
}

CanvasPtr newSparkles() {
    CanvasPtr c = newCanvas(PictureGroup::Sparkles);
    cairo_t* cr = c->cr();
    const double cx = c->width() / 2.0, cy = c->height() / 2.0;
    Rng rng("Sparkles");
    // A ring of twinkles round the item, leaving the item itself clear.
    for (int i = 0; i < 22; ++i) {
        // The order of the draws fixes the picture: one more draw, or two swapped, would move the
        // later twinkles and the dots below, which share this stream.
        double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(300, 430);
        double size = rng.uniform(26, 64);
        // Colours go round in turn by index, gold, white and pink, and use up no random draw.
        Color col = i % 3 == 0 ? hex(0xFFD45C) : i % 3 == 1 ? hex(0xFFFFFF) : hsl(340, 0.9, 0.85);
        sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), size, col);
    }
    for (int i = 0; i < 14; ++i) {
        double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(290, 440);
        circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), rng.uniform(5, 11));
        setColor(cr, hex(0xFFFFFF, 0.85));
        cairo_fill(cr);
    }
    return c;
}

CanvasPtr shopTile() {
    CanvasPtr c = newCanvas(PictureGroup::ShopTile);
    cairo_t* cr = c->cr();
    const double w = c->width(), h = c->height();
    // The shadow reaches h - 4 and the tile above it h - 14, leaving 10 pixels of shade along the
    // bottom.
    fillRounded(cr, 8, 16, w - 16, h - 20, 36, hex(0x3B2A2A, 0.14));
    fillRounded(cr, 8, 8, w - 16, h - 22, 36, hex(0xFFFFFF, 0.96));
    // The dashed line keeps 12 pixels inside the tile on all four sides; at the bottom that is h -
    // 26 against h - 14.
    roundedRect(cr, 20, 20, w - 40, h - 46, 26);
    setColor(cr, kStripe.darker(0.05));
    cairo_set_line_width(cr, 4);
    double dash[] = {12, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    return c;
}

}  // namespace assetgen
