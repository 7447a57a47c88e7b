// Music pictures: the cover on the table's music player, the record for the
// item views, the collection tile.
#include <cmath>

#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

// The art is laid out on a 300 by 300 grid whose corner is moved to (x, y), so callers choose
// place and size without touching the numbers below. At size 210 the scale is 0.7, and the
// sleeve's corner radius of 44 comes out as 30.8.
void coverArt(cairo_t* cr, int number, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 300, size / 300);
    if (number == 99) {
        // No music: a quiet grey sleeve and a record crossed out.
        fillRounded(cr, 0, 0, 300, 300, 44, hex(0xE9E4E6));
        circle(cr, 150, 150, 96);
        setColor(cr, hex(0xBDB3B8));
        cairo_fill(cr);
        circle(cr, 150, 150, 30);
        setColor(cr, hex(0xF4F0F1));
        cairo_fill(cr);
        cairo_move_to(cr, 80, 80);
        cairo_line_to(cr, 220, 220);
        setColor(cr, hex(0xA0959A));
        cairo_set_line_width(cr, 16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // Restored here as well as at the end, or the shift and scale would leak into what the
        // caller draws next; the round line cap is undone with them.
        cairo_restore(cr);
        return;
    }
    const PackTheme& theme = packTheme(number);
    roundedRect(cr, 0, 0, 300, 300, 44);
    fillRadial(cr, 90, 70, 360, theme.pale().lighter(0.3), theme.base().mix(theme.deep(), 0.3));
    // Rings like sound spreading out.
    for (int i = 1; i <= 4; ++i) {
        circle(cr, 150, 150, 40.0 * i + 20);
        setColor(cr, hex(0xFFFFFF, 0.18));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    // The emoji gets its own transparent canvas so that the white edge follows its shape and not
    // the sleeve's. The edge is painted before the layer, or it would cover the emoji.
    Canvas motif(300, 300);
    emoji(motif.cr(), musicMotif(number), 150, 146, 150);
    paintOutline(cr, motif, 10, hex(0xFFFFFF));
    paintLayer(cr, motif);
    musicNote(cr, 62, 66, 58, hex(0xFFFFFF, 0.95), false);
    musicNote(cr, 238, 226, 52, hex(0xFFFFFF, 0.9), true);
    fillRounded(cr, 16, 240, 86, 44, 22, hex(0xFFFFFF, 0.92));
    TextStyle tag;
    tag.size = 28, tag.color = theme.ink();
    text(cr, number == 0 ? "\u266A" : twoDigits(number), 59, 262, tag);
    cairo_restore(cr);
}

}  // namespace

CanvasPtr cover(int number) {
    CanvasPtr c = newCanvas(PictureGroup::Cover);
    coverArt(c->cr(), number, 0, 0, 300);
    return c;
}

CanvasPtr musicItem(int number) {
    // The sleeve with its record sliding out to the right.
    CanvasPtr c = newCanvas(PictureGroup::MusicItem);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(number);
    // The drawing order makes the slide: the record reaches x = 296 and the sleeve, drawn last,
    // ends at 222, so 74 units stay in view.
    circle(cr, 196, 150, 100);
    setColor(cr, hex(0x2E2630));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Radii 52 to 92 keep the grooves between the label at 36 and the rim at 100.
        circle(cr, 196, 150, 52 + i * 10);
        setColor(cr, hex(0xFFFFFF, 0.08));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    circle(cr, 196, 150, 36);
    setColor(cr, theme.base());
    cairo_fill(cr);
    circle(cr, 196, 150, 6);
    setColor(cr, hex(0x2E2630));
    cairo_fill(cr);
    cairo_arc(cr, 196, 150, 80, -2.4, -1.6);
    setColor(cr, hex(0xFFFFFF, 0.25));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The shadow lies 6 right and 8 down of the sleeve and comes after the record, so it falls on
    // the disc too.
    fillRounded(cr, 18, 48, 210, 210, 34, hex(0x3B2A2A, 0.2));
    coverArt(cr, number, 12, 40, 210);
    return c;
}

CanvasPtr musicTile(int number) {
    CanvasPtr c = newCanvas(PictureGroup::MusicTile);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(number);
    tileGround(cr, theme);
    coverArt(cr, number, 30, 26, 240);
    return c;
}

}  // namespace assetgen
