/*
 * Draws the shapes, text and emoji that pictures are built from, and turns a finished surface into
 * straight RGBA pixels. Some shape helpers just add to the context's current path and leave the
 * painting to the caller; others paint with the colours they are given, and cairo_fill then
 * empties the path. Font faces and emoji glyphs are looked up once and kept in static maps behind
 * one mutex, which emoji() and text() take before any lookup. Shadows and outlines take a layer's
 * alpha, blur it and press a flat colour through it onto the target, so they belong under the
 * layer and are painted before it.
 */
#include "tools/assetgen/Canvas.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/Rng.h"

namespace assetgen {

constexpr double kHalfPi = 1.5707963267948966;

// Blends alpha along with the colour. t is not clamped, so values outside 0 to 1 run past either
// end.
Color Color::mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}
// The white carries this colour's own alpha, so the blend leaves the opacity unchanged; darker()
// does the same.
Color Color::lighter(double t) const {
    return mix({1, 1, 1, a}, t);
}
Color Color::darker(double t) const {
    return mix({0.23, 0.16, 0.15, a}, t);
}

// Reads rgb as 0xRRGGBB and ignores higher bits: 0xFFE9A0 gives 1.0, 233/255 = 0.914 and 160/255 =
// 0.627.
Color hex(unsigned rgb, double alpha) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}

Color hsl(double h, double s, double l, double alpha) {
    // fmod keeps the sign of its input, so a full turn is added and wrapped again: -30 becomes
    // 330, then 0.917 of a turn.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 360.0;
    // Height of one channel on the hue ramp: up from p to q over a sixth of a turn, flat at q,
    // down again, then flat at p. Red and blue read the same ramp a third of a turn either side of
    // green. For h 0, s 1, l 0.5, q is 1 and p is 0: red reads 1/3 and gets 1, green reads 0 and
    // gets 0.
    auto channel = [&](double t) {
        t = t - std::floor(t);
        double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    return {channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3), alpha};
}

// The initialisers run in the order the members are declared, so surface_ has to stay declared
// before cr_, which is created from it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

pt::Picture Canvas::picture() const {
    // Cairo may still hold pending drawing; the flush must come before the pixels are read
    // directly.
    cairo_surface_flush(surface_);
    pt::Picture p;
    p.width = width_, p.height = height_, p.channels = 4;
    p.pixels.resize(size_t(width_) * height_ * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // ARGB32 is one native-endian word per pixel with alpha in the top byte, so shifts give
        // the channels on any byte order. Rows are stepped by the stride, which may exceed width *
        // 4.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        uint8_t* out = &p.pixels[size_t(y) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            uint32_t v = row[x];
            unsigned a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
            // Divides the alpha back out, rounding to nearest: alpha 128 with red 64 gives (16320
            // + 64) / 128 = 128. The cap keeps a channel stored slightly above its alpha from
            // wrapping in the byte cast. Opaque pixels need no change.
            if (a > 0 && a < 255) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            } else if (a == 0) {
                r = g = b = 0;
            }
            out[4 * x] = uint8_t(r), out[4 * x + 1] = uint8_t(g), out[4 * x + 2] = uint8_t(b);
            out[4 * x + 3] = uint8_t(a);
        }
    }
    return p;
}

void setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The corners can't exceed half the shorter side: a 100 by 40 box with r 50 gets r 20 and
    // becomes a capsule.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would draw a line from the previous current point to the
    // first corner. The sides need no calls of their own, as each later arc is joined to the one
    // before it by a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kHalfPi, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kHalfPi);
    cairo_arc(cr, x + r, y + h - r, r, kHalfPi, 2 * kHalfPi);
    cairo_arc(cr, x + r, y + r, r, 2 * kHalfPi, 3 * kHalfPi);
    cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Color& c) {
    roundedRect(cr, x, y, w, h, r);
    setColor(cr, c);
    cairo_fill(cr);
}

// y0 and y1 place the gradient in user space, independent of the path's own extent; beyond them
// the end colours continue. The path has to be set before the call.
void fillVertical(cairo_t* cr, double y0, const Color& top, double y1, const Color& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this drops just the local one.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Color& inner,
                const Color& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 4 * kHalfPi);
    cairo_close_path(cr);
}

// The path is transformed as it is added, so restoring before the caller paints keeps the ellipse
// but lets a later stroke have an even width. rx and ry must not be zero, since a singular matrix
// puts the context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

// Takes four numbers from rng per disc. Changing their order or number shifts everything drawn
// later from the same generator.
void whiteDots(cairo_t* cr, Rng& rng, int count, double w, double h, double rMin, double rMax,
               double aMin, double aMax) {
    for (int i = 0; i < count; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(0, h), r = rng.uniform(rMin, rMax);
        circle(cr, x, y, r);
        setColor(cr, hex(0xFFFFFF, rng.uniform(aMin, aMax)));
        cairo_fill(cr);
    }
}

void sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c) {
    // Both control points of each curve sit on one spot near the centre, which pulls the sides
    // inwards. At size 100 the tips are 50 out and the control points 12 out on both axes, so a
    // side passes its middle at (6 * 12 + 50) / 8 = 15.25.
    double s = size / 2, w = size * 0.12;
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + w, cy - w, cx + w, cy - w, cx + s, cy);
    cairo_curve_to(cr, cx + w, cy + w, cx + w, cy + w, cx, cy + s);
    cairo_curve_to(cr, cx - w, cy + w, cx - w, cy + w, cx - s, cy);
    cairo_curve_to(cr, cx - w, cy - w, cx - w, cy - w, cx, cy - s);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

void musicNote(cairo_t* cr, double cx, double cy, double size, const Color& c, bool pair) {
    setColor(cr, c);
    double head = size * 0.2, stem = size * 0.8, thick = size * 0.075;
    double x0 = cx - (pair ? size * 0.3 : size * 0.05), x1 = cx + size * 0.35;
    double base = cy + size * 0.3;
    // Draws a tilted oval head and a stem rising from its centre height. The transform is undone
    // before filling, so the stem stays upright while the head keeps its tilt.
    auto noteAt = [&](double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1.25, 0.9);
        circle(cr, 0, 0, head);
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_rectangle(cr, x + head * 1.05 - thick, y - stem, thick, stem);
        cairo_fill(cr);
    };
    if (pair) {
        noteAt(x0, base);
        // The second note sits 0.12 of the size higher, and the beam below uses the same offset so
        // that it meets both stem tops.
        noteAt(x1, base - size * 0.12);
        // The beam runs from the left edge of the first stem to the right edge of the second. At
        // size 100 it is 7.5 * 2.2 = 16.5 deep.
        cairo_move_to(cr, x0 + head * 1.05 - thick, base - stem);
        cairo_line_to(cr, x1 + head * 1.05, base - size * 0.12 - stem);
        cairo_line_to(cr, x1 + head * 1.05, base - size * 0.12 - stem + thick * 2.2);
        cairo_line_to(cr, x0 + head * 1.05 - thick, base - stem + thick * 2.2);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        noteAt(x0, base);
        // The flag starts at the stem's top left corner: one curve sweeps out to the tip, the
        // other returns 0.2 of the size further down.
        double sx = x0 + head * 1.05 - thick, sy = base - stem;
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx + size * 0.1, sy + size * 0.15, sx + size * 0.45, sy + size * 0.2,
                       sx + size * 0.3, sy + size * 0.5);
        cairo_curve_to(cr, sx + size * 0.35, sy + size * 0.3, sx + size * 0.15, sy + size * 0.22,
                       sx, sy + size * 0.2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    // A darker disc shifted down by 0.08 r shows below the face as the coin's thickness, so it
    // must be painted first.
    circle(cr, cx, cy + r * 0.08, r);
    setColor(cr, hex(0xD9932F));
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    // The highlight is centred up and to the left. The far rim is about 1.46 r from it, just past
    // the gradient's end, where the outer colour simply continues.
    fillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.4, hex(0xFFE9A0), hex(0xF2B544));
    circle(cr, cx, cy, r * 0.74);
    setColor(cr, hex(0xE5A53A));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    // The plum mark: a round fruit and a leaf.
    circle(cr, cx, cy + r * 0.08, r * 0.34);
    setColor(cr, hex(0xE09A37));
    cairo_fill(cr);
    // The leaf sets no colour, so it shares the fruit's, which is still the source.
    ellipse(cr, cx + r * 0.16, cy - r * 0.32, r * 0.16, r * 0.08);
    cairo_fill(cr);
    ellipse(cr, cx - r * 0.3, cy - r * 0.42, r * 0.12, r * 0.07);
    setColor(cr, hex(0xFFFFFF, 0.7));
    cairo_fill(cr);
}

// ---- fonts

namespace {

// Guards the maps in face() and glyph(), which do not lock by themselves: their callers must hold
// it. It is not recursive, so locking again inside either one would deadlock.
std::mutex& fontMutex() {
    static std::mutex m;
    return m;
}

// Returns a face that the map keeps for the life of the program; callers must not destroy it. A
// failed lookup is not stored, so the next call tries again.
cairo_font_face_t* face(const char* family, int weight) {
    static std::map<std::pair<std::string, int>, cairo_font_face_t*> faces;
    auto key = std::make_pair(std::string(family), weight);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    // Any stand-in font would change every picture: better to stop here.
    FcChar8* found = nullptr;
    // Fontconfig answers with the nearest font it has, not with a failure, so the name is compared
    // exactly. The order of the tests matters: found is set only once the string lookup has
    // succeeded.
    if (!match || FcPatternGetString(match, FC_FAMILY, 0, &found) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(found), family) != 0) {
        if (match) FcPatternDestroy(match);
        throw std::runtime_error(std::string("font not installed: ") + family);
    }
    cairo_font_face_t* f = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    faces[key] = f;
    return f;
}

// Just "ko" changes the face; other languages, Japanese and English included, share the JP family.
// language must not be null.
cairo_font_face_t* textFace(const char* language) {
    const char* family = "Noto Sans CJK JP";
    if (std::strcmp(language, "ko") == 0) family = "Noto Sans CJK KR";
    return face(family, FC_WEIGHT_BOLD);
}

// An emoji glyph at the font's own bitmap size, cropped to its ink.
struct Glyph {
    // Premultiplied ARGB32 rows packed without padding, so a row is width * 4 bytes.
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// Draws the emoji on a scratch surface, finds the box around its visible pixels and caches that
// crop. The caller must hold fontMutex().
const Glyph& glyph(const std::string& utf8) {
    static std::map<std::string, Glyph> glyphs;
    if (auto it = glyphs.find(utf8); it != glyphs.end()) return it->second;
    const int box = 256;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box, box);
    cairo_t* cr = cairo_create(s);
    cairo_set_font_face(cr, face("Noto Color Emoji", FC_WEIGHT_REGULAR));
    cairo_set_font_size(cr, 109);  // the bitmap strike: drawn 1:1
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    // The extents place the ink relative to the pen, so subtracting the bearings centres the ink
    // itself, not its advance box.
    cairo_move_to(cr, (box - e.width) / 2 - e.x_bearing, (box - e.height) / 2 - e.y_bearing);
    cairo_show_text(cr, utf8.c_str());
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // The bounds start inside out, so if no pixel has an alpha above 8, x1 stays below x0 and the
    // glyph is left empty.
    int x0 = box, y0 = box, x1 = -1, y1 = -1;
    for (int y = 0; y < box; ++y)
        for (int x = 0; x < box; ++x)
            if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) > 8)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                y1 = std::max(y1, y);
    Glyph g;
    if (x1 >= x0) {
        g.width = x1 - x0 + 1, g.height = y1 - y0 + 1;
        g.pixels.resize(size_t(g.width) * g.height);
        for (int y = 0; y < g.height; ++y)
            std::memcpy(&g.pixels[size_t(y) * g.width], data + (y0 + y) * stride + x0 * 4,
                        size_t(g.width) * 4);
    }
    cairo_surface_destroy(s);
    // An empty crop means nothing visible was drawn. The surface is released first, so throwing
    // leaks nothing, and the empty glyph is not cached.
    if (g.width == 0) throw std::runtime_error("no colour emoji for " + utf8);
    return glyphs[utf8] = std::move(g);
}

}  // namespace

void emoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double alpha) {
    const Glyph* g;
    {
        std::lock_guard lock(fontMutex());
        g = &glyph(utf8);  // entries are never moved or removed once made
    }
    // Cairo reads these pixels in place without copying them, which is why the cached entry must
    // outlive the surface.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(g->pixels.data())),
        CAIRO_FORMAT_ARGB32, g->width, g->height, g->width * 4);
    // Fits the longer side to size: ink of 128 by 96 at size 64 gives k 0.5 and is drawn 64 by 48.
    double k = size / std::max(g->width, g->height);
    cairo_save(cr);
    cairo_translate(cr, cx - g->width * k / 2, cy - g->height * k / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

double text(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style) {
    // Held for the whole call, so measuring and drawing with the shared face are covered as well
    // as its lookup.
    std::lock_guard lock(fontMutex());
    cairo_save(cr);
    cairo_set_font_face(cr, textFace(style.language));
    double size = style.size;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    // Width grows in proportion to size: an advance of 200 at size 40 with maxWidth 150 gives size
    // 30. The text is measured again because the centring and the returned width use the new
    // extents.
    if (style.maxWidth > 0 && e.x_advance > style.maxWidth) {
        size *= style.maxWidth / e.x_advance;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, utf8.c_str(), &e);
    }
    // Centre on the cap height so mixed scripts sit alike.
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // cairo_move_to sets the baseline, so y lies below cy: with ascent 46 and descent 12 it is 17
    // * 0.92 = 15.64 lower.
    double x = cx - e.x_advance / 2, y = cy + (fe.ascent - fe.descent) / 2 * 0.92;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        setColor(cr, style.outline);
        // A stroke straddles the edge and the fill then covers its inner half, so the width is
        // doubled to leave outlineWidth showing. The path must survive the stroke for that fill.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, style.color);
    cairo_fill(cr);
    cairo_restore(cr);
    return e.x_advance;
}

// ---- layers

namespace {

// The layer's alpha as an A8 surface of the same size.
cairo_surface_t* alphaOf(const Canvas& layer) {
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, layer.width(), layer.height());
    cairo_t* cr = cairo_create(mask);
    cairo_set_source_surface(cr, layer.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    return mask;
}

// Averages over 2 * radius + 1 pixels along rows and then columns; repeated passes bring the
// result close to a Gaussian. Pixels beyond the border count as zero, so shapes touching it fade
// there.
void boxBlur(cairo_surface_t* a8, int radius, int passes) {
    int w = cairo_image_surface_get_width(a8), h = cairo_image_surface_get_height(a8);
    int stride = cairo_image_surface_get_stride(a8);
    unsigned char* d = cairo_image_surface_get_data(a8);
    // Rounds down: radius 2 gives 13107, and five pixels of 255 come out as 254. The product stays
    // within 255 * 65536, so it fits an int.
    const int scale = 65536 / (2 * radius + 1);  // a multiply instead of a divide per pixel
    std::vector<int> line(w), sums(w);
    std::vector<unsigned char> source(size_t(h) * stride);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {  // rows
            unsigned char* row = d + y * stride;
            for (int x = 0; x < w; ++x) line[x] = row[x];
            int sum = 0;
            // Fills the window for x = 0. After each write it slides one pixel, dropping the left
            // end and adding the right, so the cost does not depend on the radius. The sums read a
            // copy because the row is overwritten as it goes.
            for (int i = 0; i <= radius && i < w; ++i) sum += line[i];
            for (int x = 0; x < w; ++x) {
                row[x] = (unsigned char)((sum * scale) >> 16);
                if (x - radius >= 0) sum -= line[x - radius];
                if (x + radius + 1 < w) sum += line[x + radius + 1];
            }
        }
        // Columns, a whole row at a time so memory is read in order.
        std::copy(d, d + size_t(h) * stride, source.begin());
        // One running sum per column, moved down a row at a time in the same sliding way.
        std::fill(sums.begin(), sums.end(), 0);
        for (int i = 0; i <= radius && i < h; ++i)
            for (int x = 0; x < w; ++x) sums[x] += source[size_t(i) * stride + x];
        for (int y = 0; y < h; ++y) {
            unsigned char* row = d + y * stride;
            for (int x = 0; x < w; ++x) row[x] = (unsigned char)((sums[x] * scale) >> 16);
            if (y - radius >= 0) {
                const unsigned char* out = &source[size_t(y - radius) * stride];
                for (int x = 0; x < w; ++x) sums[x] -= out[x];
            }
            if (y + radius + 1 < h) {
                const unsigned char* in = &source[size_t(y + radius + 1) * stride];
                for (int x = 0; x < w; ++x) sums[x] += in[x];
            }
        }
    }
    cairo_surface_mark_dirty(a8);
}

}  // namespace

void paintShadow(cairo_t* target, const Canvas& layer, int blur, double dx, double dy,
                 const Color& c) {
    cairo_surface_t* mask = alphaOf(layer);
    // Three passes spread the edge by three radii: blur 12 uses radius 6 and reaches 18 pixels. A
    // blur of 0 keeps the edge hard. The mask is no larger than the layer, so the shape needs that
    // much margin inside it.
    if (blur > 0) boxBlur(mask, std::max(1, blur / 2), 3);
    setColor(target, c);
    cairo_mask_surface(target, mask, dx, dy);
    cairo_surface_destroy(mask);
}

void paintOutline(cairo_t* target, const Canvas& layer, int grow, const Color& c) {
    cairo_surface_t* mask = alphaOf(layer);
    boxBlur(mask, std::max(1, grow / 2), 2);
    // Anything the blur touched becomes solid: a rounded, grown silhouette.
    int w = layer.width(), h = layer.height(), stride = cairo_image_surface_get_stride(mask);
    unsigned char* d = cairo_image_surface_get_data(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Values from 43 up reach 255, as 43 * 6 = 258, while fainter ones keep a soft outer
            // rim. With grow 10 the two passes of radius 5 reach at most 10 pixels.
            int v = d[y * stride + x] * 6;
            d[y * stride + x] = (unsigned char)std::min(255, v);
        }
    cairo_surface_mark_dirty(mask);
    setColor(target, c);
    cairo_mask_surface(target, mask, 0, 0);
    cairo_surface_destroy(mask);
}

// Places the layer's corner at the origin of the target's current transform, so a translation or
// scale on the target applies to it too.
void paintLayer(cairo_t* target, const Canvas& layer, double alpha) {
    cairo_set_source_surface(target, layer.surface(), 0, 0);
    cairo_paint_with_alpha(target, alpha);
}

}  // namespace assetgen
