// Character cards: the figurine large in a sunburst, its number on a ribbon
// below, all in its pack's colour.
#include <cmath>
#include <tuple>

#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

CanvasPtr characterCard(int number) {
    CanvasPtr c = newCanvas(PictureGroup::Card);
    cairo_t* cr = c->cr();
    const int pack = packOfFigurine(number);
    const PackTheme& theme = packTheme(pack);

    fillRounded(cr, 0, 0, 600, 840, 48, theme.deep());
    roundedRect(cr, 12, 12, 576, 816, 40);
    fillVertical(cr, 12, theme.base().lighter(0.2), 828, theme.base());
    // Illustration window with a soft sunburst.
    cairo_save(cr);
    roundedRect(cr, 40, 40, 520, 560, 32);
    cairo_clip_preserve(cr);
    fillRadial(cr, 300, 300, 420, theme.pale().lighter(0.5), theme.pale());
    for (int i = 0; i < 18; ++i) {
        double a0 = i * 2 * 3.14159265 / 18, a1 = a0 + 3.14159265 / 18;
        cairo_move_to(cr, 300, 330);
        cairo_line_to(cr, 300 + 700 * std::cos(a0), 330 + 700 * std::sin(a0));
        cairo_line_to(cr, 300 + 700 * std::cos(a1), 330 + 700 * std::sin(a1));
        cairo_close_path(cr);
    }
    setColor(cr, theme.base().withAlpha(0.25));
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, 40, 40, 520, 560, 32);
    setColor(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    CanvasPtr f = figurine(number, false);
    paintScaled(cr, *f, 60, 90, 480, 480);
    for (auto [x, y, s] :
         {std::tuple{88.0, 96.0, 40.0}, {516.0, 520.0, 34.0}, {500.0, 120.0, 24.0}})
        sparkle(cr, x, y, s, hex(0xFFFFFF, 0.9));

    // The number on a ribbon, and no words: the card is the same in every
    // language, and the popup names the character in the player's own.
    fillRounded(cr, 52, 628, 496, 118, 59, theme.deep().darker(0.15));
    fillRounded(cr, 48, 620, 504, 114, 57, hex(0xFFFFFF));
    TextStyle label;
    label.size = 64, label.color = theme.ink();
    text(cr, "No." + twoDigits(number), 300, 677, label);
    for (double x : {240.0, 300.0, 360.0}) sparkle(cr, x, 786, 30, hex(0xFFFFFF, 0.9));
    return c;
}

}  // namespace assetgen
