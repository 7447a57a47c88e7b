#pragma once
// Drawing on Cairo: a picture surface, the studio palette, rounded shapes,
// emoji motifs, text, soft shadows and sticker outlines.
#include <cairo.h>

#include <string>

#include "platform/Png.h"

namespace assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Color mix(const Color& o, double t) const;
    Color lighter(double t) const;  // towards white
    Color darker(double t) const;   // towards a deep warm brown, not grey
};
Color hex(unsigned rgb, double alpha = 1.0);
Color hsl(double hueDegrees, double saturation, double lightness, double alpha = 1.0);

// One picture being drawn: transparent, premultiplied ARGB.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Straight (not premultiplied) RGBA, as the PNG writer wants it.
    pt::Picture picture() const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, const Color& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void fillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Color& c);
// Top-to-bottom gradient over the current path, then clears the path.
void fillVertical(cairo_t* cr, double y0, const Color& top, double y1, const Color& bottom);
void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Color& inner,
                const Color& outer);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
class Rng;
// Faint white discs scattered over the box (0, 0, w, h), radii and opacities
// drawn from the ranges, in that order for each disc.
void whiteDots(cairo_t* cr, Rng& rng, int count, double w, double h, double rMin, double rMax,
               double aMin, double aMax);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c);
// Eighth note or beamed pair, for music pictures.
void musicNote(cairo_t* cr, double cx, double cy, double size, const Color& c, bool pair = false);
// A gold coin with a plum stamped on it.
void coin(cairo_t* cr, double cx, double cy, double r);

// A colour emoji centred at (cx, cy), `size` its height.
void emoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size,
           double alpha = 1.0);

// Text is Noto Sans CJK Bold: round enough for the look, and it covers Hangul and kana.
struct TextStyle {
    double size = 40;
    Color color = hex(0x5B4636);
    Color outline{0, 0, 0, 0};  // drawn under the fill when its alpha is above 0
    double outlineWidth = 0;
    double maxWidth = 0;          // shrinks the text to fit, when above 0
    const char* language = "en";  // picks the face for Korean or Japanese text
};
// Centred on (cx, cy); returns the width drawn.
double text(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style);

// Layers: draw a shape on its own canvas, then paint its shadow or its
// sticker edge under it on the target, then the layer itself.
void paintShadow(cairo_t* target, const Canvas& layer, int blur, double dx, double dy,
                 const Color& c);
void paintOutline(cairo_t* target, const Canvas& layer, int grow, const Color& c);
void paintLayer(cairo_t* target, const Canvas& layer, double alpha = 1.0);

}  // namespace assetgen
