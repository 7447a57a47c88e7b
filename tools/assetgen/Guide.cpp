// The tutorial guide: a little plum with a leaf.
#include <cmath>

#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

// Paints the guide's face in layers, each covering what lies beneath it. guideFace makes the
// canvas and has plumBody lay down shadow, skin, crease, shine, stem and leaf, sized as fractions
// of one radius. It then adds eyes and mouth for the chosen expression, and the cheeks, in fixed
// canvas units. Each fill or stroke empties cairo's path, so every part starts from a clean one.
const Color kPlumSkin = hsl(325, 0.55, 0.66);
const Color kFaceInk = hex(0x4A2F3F);

void plumBody(cairo_t* cr, double cx, double cy, double r) {
    // Shadow, body, the plum's crease, a shine, the stem and a leaf.
    ellipse(cr, cx, cy + r * 1.02, r * 0.7, r * 0.12);
    setColor(cr, hex(0x3B2A2A, 0.15));
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.6, kPlumSkin.lighter(0.35),
               kPlumSkin.darker(0.15));
    cairo_move_to(cr, cx + r * 0.05, cy - r * 0.95);
    cairo_curve_to(cr, cx + r * 0.35, cy - r * 0.5, cx + r * 0.4, cy - r * 0.2, cx + r * 0.3,
                   cy + r * 0.1);
    setColor(cr, kPlumSkin.darker(0.25).withAlpha(0.5));
    cairo_set_line_width(cr, r * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    ellipse(cr, cx - r * 0.45, cy - r * 0.5, r * 0.18, r * 0.1);
    setColor(cr, hex(0xFFFFFF, 0.55));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - r * 0.95);
    cairo_curve_to(cr, cx, cy - r * 1.1, cx + r * 0.05, cy - r * 1.2, cx + r * 0.12, cy - r * 1.25);
    setColor(cr, hex(0x7A5233));
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    // The leaf is drawn around its own origin, then moved and tilted. The restore matters:
    // guideFace goes on in canvas coordinates with the same context.
    cairo_save(cr);
    cairo_translate(cr, cx + r * 0.32, cy - r * 1.12);
    cairo_rotate(cr, -0.4);
    ellipse(cr, 0, 0, r * 0.3, r * 0.13);
    setColor(cr, hex(0x8ED07A));
    cairo_fill(cr);
    cairo_move_to(cr, -r * 0.25, 0);
    cairo_line_to(cr, r * 0.25, 0);
    setColor(cr, hex(0x6DB35C));
    cairo_set_line_width(cr, r * 0.025);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

CanvasPtr guideFace(int expression) {
    CanvasPtr c = newCanvas(PictureGroup::Face);
    cairo_t* cr = c->cr();
    // With these numbers the body spans y 72 to 372 and the stem ends near y 34, so a larger r
    // needs a lower cy.
    const double cx = 200, cy = 222, r = 150;
    plumBody(cr, cx, cy, r);
    setColor(cr, kFaceInk);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Only 1 gives the calm face; any other value falls through to the delighted one.
    if (expression == 1) {
        // Calm and friendly: round eyes with a glint, a small smile.
        for (int side = -1; side <= 1; side += 2) {
            ellipse(cr, cx + side * 48, cy - 8, 15, 20);
            setColor(cr, kFaceInk);
            cairo_fill(cr);
            circle(cr, cx + side * 48 - 5, cy - 15, 6);
            setColor(cr, hex(0xFFFFFF));
            cairo_fill(cr);
        }
        // Angles grow clockwise on screen because y points down: 0.35 to 2.8 passes the bottom of
        // the circle at 1.57, which makes a smile.
        cairo_arc(cr, cx, cy + 26, 24, 0.35, 2.8);
        setColor(cr, kFaceInk);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    } else {
        // Delighted: eyes closed in arcs, an open smile, a sparkle.
        for (int side = -1; side <= 1; side += 2) {
            // From 3.5 to 5.9 the arc passes the top of the circle at 4.71, so the closed eye bows
            // upwards.
            cairo_arc(cr, cx + side * 48, cy - 2, 18, 3.5, 5.9);
            setColor(cr, kFaceInk);
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, cx - 30, cy + 22);
        cairo_curve_to(cr, cx - 24, cy + 66, cx + 24, cy + 66, cx + 30, cy + 22);
        cairo_close_path(cr);
        setColor(cr, kFaceInk);
        cairo_fill(cr);
        ellipse(cr, cx, cy + 46, 14, 8);
        setColor(cr, hex(0xF58BA0));
        cairo_fill(cr);
        sparkle(cr, 332, 92, 54, hex(0xFFD45C));
        sparkle(cr, 70, 130, 34, hex(0xFFFFFF));
    }
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * 86, cy + 24, 24, 13);
        setColor(cr, hex(0xFF8FA8, 0.55));
        cairo_fill(cr);
    }
    return c;
}

}  // namespace assetgen
