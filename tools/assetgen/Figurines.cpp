// The figurines: a motif standing on a round base in its pack's colour.
#include <cmath>

#include "tools/assetgen/Motifs.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

// The size comes from pictureSize, the same lookup generate() checks the finished canvas against,
// so a picture begun here has the size that check expects.
CanvasPtr newCanvas(PictureGroup group) {
    PictureSize s = pictureSize(group);
    return std::make_unique<Canvas>(s.width, s.height);
}

// Stretches the whole source over a w by h box whose corner is at (x, y). Width and height are
// scaled separately, so a box of other proportions distorts the picture. The translation comes
// before the scale, which keeps x and y in the target's own units; save and restore keep both from
// reaching later drawing.
void paintScaled(cairo_t* target, const Canvas& source, double x, double y, double w, double h,
                 double alpha) {
    cairo_save(target);
    cairo_translate(target, x, y);
    cairo_scale(target, w / source.width(), h / source.height());
    cairo_set_source_surface(target, source.surface(), 0, 0);
    // The filter belongs to the source pattern, and cairo_set_source_surface makes a new one, so
    // this has to follow it.
    cairo_pattern_set_filter(cairo_get_source(target), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(target, alpha);
    cairo_restore(target);
}

namespace {

// With these numbers the base spans x 52 to 308, and the side's lowest point is 288 + 22 + 32 =
// 342, inside the 360-unit layers used below.
constexpr double kBaseX = 180, kBaseY = 288, kBaseRx = 128, kBaseRy = 32, kBaseDepth = 22;

// Painted from back to front: shadow, side, band, top, inner disc, highlight. Alpha is multiplied
// into each colour instead of being applied to the finished base, so in a faint base the lower
// parts show through the upper ones.
void drawBase(cairo_t* cr, const PackTheme& theme, double alpha) {
    // Soft shadow on the table.
    Canvas shade(360, 360);
    ellipse(shade.cr(), kBaseX, kBaseY + kBaseDepth + 10, kBaseRx * 0.95, kBaseRy * 0.8);
    setColor(shade.cr(), hex(0x000000));
    cairo_fill(shade.cr());
    paintShadow(cr, shade, 18, 0, 0, hex(0x3B2A2A, 0.28 * alpha));

    Color side = theme.deep().withAlpha(alpha), top = theme.base().withAlpha(alpha);
    ellipse(cr, kBaseX, kBaseY + kBaseDepth, kBaseRx, kBaseRy);
    // The rectangle joins the ellipse still waiting in the path, so one fill covers both and their
    // overlap is not painted twice when alpha is below 1.
    cairo_rectangle(cr, kBaseX - kBaseRx, kBaseY, 2 * kBaseRx, kBaseDepth);
    setColor(cr, side);
    cairo_fill(cr);
    // A lighter band along the side, like a glaze catching light.
    ellipse(cr, kBaseX, kBaseY + kBaseDepth * 0.45, kBaseRx, kBaseRy);
    setColor(cr, theme.deep().lighter(0.25).withAlpha(alpha));
    cairo_fill(cr);
    // The band has the same radii but sits 9.9 units lower, so the top covers all of it except a
    // crescent along the front.
    ellipse(cr, kBaseX, kBaseY, kBaseRx, kBaseRy);
    setColor(cr, top);
    cairo_fill(cr);
    ellipse(cr, kBaseX, kBaseY - 2, kBaseRx * 0.8, kBaseRy * 0.66);
    setColor(cr, theme.pale().withAlpha(0.75 * alpha));
    cairo_fill(cr);
    ellipse(cr, kBaseX - 56, kBaseY - 14, 26, 6);
    setColor(cr, hex(0xFFFFFF, 0.6 * alpha));
    cairo_fill(cr);
}

void drawSparkles(cairo_t* cr) {
    const double spots[][3] = {{58, 96, 38},  {300, 58, 30}, {318, 176, 24},
                               {44, 198, 22}, {250, 22, 18}, {112, 40, 16}};
    for (auto& s : spots) {
        // The larger white star goes first and the yellow one over it, which leaves a pale rim.
        sparkle(cr, s[0], s[1], s[2] * 1.5, hex(0xFFFFFF, 0.9));
        sparkle(cr, s[0], s[1], s[2], hex(0xFFD45C));
    }
    // Little lines of motion over the head.
    for (int i = -1; i <= 1; ++i) {
        // For i = 0 the line runs straight up from (180, 22) to (180, 4); for i = 1 it leans
        // outward from (214, 32) to (224, 14), and i = -1 mirrors it.
        cairo_move_to(cr, 180 + i * 34, 22 + std::abs(i) * 10);
        cairo_line_to(cr, 180 + i * 44, 4 + std::abs(i) * 10);
    }
    setColor(cr, hex(0xFFFFFF, 0.95));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Preserving the path lets the same three lines be stroked again at width 4, leaving 1.5 units
    // of white on either side.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xF6A5B5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

}  // namespace

CanvasPtr figurine(int number, bool pop) {
    CanvasPtr c = newCanvas(PictureGroup::Figurine);
    cairo_t* cr = c->cr();
    if (number == 0) {
        // The empty place: a faint base with a dashed ring waiting for a figurine.
        drawBase(cr, packTheme(0), 0.45);
        ellipse(cr, kBaseX, kBaseY - 2, kBaseRx * 0.72, kBaseRy * 0.6);
        double dash[] = {14, 10};
        cairo_set_dash(cr, dash, 2, 0);
        setColor(cr, hex(0xFFFFFF, 0.85));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        return c;
    }
    const PackTheme& theme = packTheme(packOfFigurine(number));
    drawBase(cr, theme, 1.0);

    // The motif gets a layer of its own so that its shadow and outline follow the whole
    // silhouette, not each shape in it.
    Canvas motif(360, 360);
    cairo_t* m = motif.cr();
    if (pop) {
        // Squashed down onto the base, as if it had just hopped.
        cairo_translate(m, kBaseX, kBaseY - 6);
        // Between the two translations the scale works about (180, 282), which stays put: a point
        // at y = 100 moves to 282 - 182 * 0.86, about 125.5.
        cairo_scale(m, 1.13, 0.86);
        cairo_translate(m, -kBaseX, -(kBaseY - 6));
    }
    drawMotif(m, number, 180, 172, 212);
    Canvas accent(360, 360);
    if (hasAccent(number)) {
        cairo_t* a = accent.cr();
        double lift = pop ? -16 : 0;
        // The origin is moved to the accent's place first, so the rotation turns the accent about
        // itself and not about the canvas corner.
        cairo_translate(a, 282, 84 + lift);
        cairo_rotate(a, pop ? 0.25 : 0.0);
        drawAccent(a, number, 0, 0, 86);
    }
    paintShadow(cr, motif, 12, 0, 8, hex(0x3B2A2A, 0.22));
    paintOutline(cr, motif, 12, hex(0xFFFFFF));
    paintLayer(cr, motif);
    paintOutline(cr, accent, 8, hex(0xFFFFFF));
    paintLayer(cr, accent);
    if (pop) drawSparkles(cr);
    return c;
}

CanvasPtr figurineItem(int number) {
    CanvasPtr c = newCanvas(PictureGroup::FigurineItem);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(packOfFigurine(number));
    circle(cr, 150, 150, 142);
    fillRadial(cr, 120, 110, 190, theme.pale().lighter(0.4), theme.base());
    circle(cr, 150, 150, 138);
    // The ring's middle lies at radius 138 and it is 6 wide, so it covers 135 to 141 and stays
    // just inside the disc's edge at 142.
    setColor(cr, hex(0xFFFFFF, 0.8));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    CanvasPtr f = figurine(number, false);
    paintScaled(cr, *f, 10, 0, 280, 280);
    return c;
}

CanvasPtr figurineTile(int number) {
    CanvasPtr c = newCanvas(PictureGroup::FigurineTile);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(packOfFigurine(number));
    tileGround(cr, theme);
    // A quiet polka-dot ground.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Odd rows shift by 24, half the spacing of 48, so their dots fall between those of
            // the rows above and below.
            circle(cr, 30 + x * 48 + (y % 2) * 24, 28 + y * 48, 5);
            setColor(cr, hex(0xFFFFFF, 0.35));
            cairo_fill(cr);
        }
    roundedRect(cr, 14, 12, 272, 268, 32);
    setColor(cr, hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    CanvasPtr f = figurine(number, false);
    paintScaled(cr, *f, 20, 24, 260, 260);
    // Drawn after the figurine so the number stays readable. The box's centre is (20 + 38, 18 +
    // 20) = (58, 38), the point given to the text below.
    fillRounded(cr, 20, 18, 76, 40, 20, hex(0xFFFFFF, 0.92));
    TextStyle tag;
    tag.size = 26, tag.color = theme.ink();
    text(cr, twoDigits(number), 58, 38, tag);
    return c;
}

}  // namespace assetgen
