// The shop's pictures: the twelve packs, the buy control, the collection's
// arrows and unknown-item picture, the card turn-over button, the advert button.
#include <cmath>
#include <string>
#include <utility>

#include "tools/assetgen/Motifs.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

const Color kInk = hex(0x5B4636);
const Color kPlum = hsl(330, 0.45, 0.62);

// A snack-bag outline with crimped top and bottom seams.
void bagPath(cairo_t* cr, double x, double y, double w, double h) {
    // The seams zigzag between two heights 12 apart, and the lower one runs right to left so that
    // the outline stays one closed ring. The sides bulge: control points 14 outside pull the curve
    // out by three quarters of that, 10.5, so a bag 520 wide at x 40 reaches about 571.
    const int teeth = 14;
    double step = w / teeth, tooth = 12;
    cairo_move_to(cr, x, y + tooth);
    for (int i = 0; i < teeth; ++i) {
        cairo_line_to(cr, x + step * (i + 0.5), y);
        cairo_line_to(cr, x + step * (i + 1), y + tooth);
    }
    cairo_curve_to(cr, x + w + 14, y + h * 0.35, x + w + 14, y + h * 0.65, x + w, y + h - tooth);
    for (int i = teeth; i > 0; --i) {
        cairo_line_to(cr, x + step * (i - 0.5), y + h);
        cairo_line_to(cr, x + step * (i - 1), y + h - tooth);
    }
    cairo_curve_to(cr, x - 14, y + h * 0.65, x - 14, y + h * 0.35, x, y + tooth);
    cairo_close_path(cr);
}

// Words of a title broken into at most two lines of similar length.
std::pair<std::string, std::string> twoLines(const std::string& title) {
    // Lengths are bytes, not letters. The space nearest the middle wins, the first one if two are
    // equally near. "one two three four" has 18 bytes and its middle at 9; the spaces at 3, 7 and
    // 13 are 6, 2 and 4 away, so it splits into "one two" and "three four". An empty second string
    // tells the caller to draw one line.
    if (title.size() < 14) return {title, ""};
    size_t best = std::string::npos, mid = title.size() / 2;
    for (size_t i = 0; i < title.size(); ++i)
        if (title[i] == ' ' &&
            (best == std::string::npos ||
             (i > mid ? i - mid : mid - i) < (best > mid ? best - mid : mid - best)))
            best = i;
    if (best == std::string::npos) return {title, ""};
    return {title.substr(0, best), title.substr(best + 1)};
}

// `h` takes in the 8 pixels by which the darker base shows below the face. For h = 148 the face is
// 140 high with ends of radius 70, and the base is the same shape moved down by 8. The pale strip
// near the top is laid last, as a gloss.
void pill(cairo_t* cr, double x, double y, double w, double h, const Color& top,
          const Color& bottom) {
    fillRounded(cr, x, y + 8, w, h - 8, (h - 8) / 2, bottom.darker(0.25));
    roundedRect(cr, x, y, w, h - 8, (h - 8) / 2);
    fillVertical(cr, y, top, y + h - 8, bottom);
    fillRounded(cr, x + h * 0.3, y + 8, w - h * 0.6, (h - 8) * 0.28, (h - 8) * 0.14,
                hex(0xFFFFFF, 0.35));
}

}  // namespace

CanvasPtr pack(int number) {
    CanvasPtr c = newCanvas(PictureGroup::Pack);
    cairo_t* cr = c->cr();
    const PackTheme& theme = packTheme(number);
    Canvas bag(600, 800);
    // The bag's shape alone on its own canvas is the source for the shadow, which has to be
    // painted before the bag that covers it.
    bagPath(bag.cr(), 40, 30, 520, 740);
    setColor(bag.cr(), hex(0));
    cairo_fill(bag.cr());
    paintShadow(cr, bag, 20, 0, 14, hex(0x3B2A2A, 0.3));

    cairo_save(cr);
    bagPath(cr, 40, 30, 520, 740);
    // Keeping the path lets the gradient fill the bag at once; the clip holds the stripes, shine
    // and seam bands inside it until the restore.
    cairo_clip_preserve(cr);
    fillVertical(cr, 30, theme.base().lighter(0.15), 770, theme.deep());
    // Diagonal stripes and a foil shine.
    for (int i = -8; i < 14; ++i) {
        // Stripes 30 wide and 70 apart lean 400 to the left over the height. The last one starts
        // at 910, past the right edge, and is at 525 by y 770, so the lower right corner is
        // striped too.
        cairo_move_to(cr, i * 70, 0);
        cairo_line_to(cr, i * 70 + 30, 0);
        cairo_line_to(cr, i * 70 + 30 - 400, 800);
        cairo_line_to(cr, i * 70 - 400, 800);
        cairo_close_path(cr);
    }
    setColor(cr, hex(0xFFFFFF, 0.08));
    cairo_fill(cr);
    cairo_move_to(cr, 90, 30);
    cairo_line_to(cr, 170, 30);
    cairo_line_to(cr, 110, 770);
    cairo_line_to(cr, 60, 770);
    cairo_close_path(cr);
    setColor(cr, hex(0xFFFFFF, 0.22));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 30, 600, 60);
    cairo_rectangle(cr, 0, 710, 600, 60);
    setColor(cr, theme.deep().darker(0.1).withAlpha(0.5));
    cairo_fill(cr);
    cairo_restore(cr);

    // The window with three of the pack's figurines.
    circle(cr, 300, 380, 190);
    setColor(cr, hex(0xFFFFFF, 0.95));
    cairo_fill(cr);
    circle(cr, 300, 380, 174);
    fillRadial(cr, 270, 340, 220, theme.pale().lighter(0.5), theme.pale());
    // Figurines are numbered through, six to a pack: pack 2 starts at 7 and shows 8 and 11 behind,
    // with 7 larger in front, drawn last because it overlaps them. They share one layer so that
    // the white outline runs round the group.
    int first = 6 * number - 5;
    Canvas motifs(600, 800);
    drawMotif(motifs.cr(), first + 1, 200, 330, 130);
    drawMotif(motifs.cr(), first + 4, 400, 330, 130);
    drawMotif(motifs.cr(), first, 300, 440, 170);
    paintOutline(cr, motifs, 10, hex(0xFFFFFF));
    paintLayer(cr, motifs);

    TextStyle label;
    label.size = 40, label.color = hex(0xFFFFFF);
    label.outline = theme.deep().darker(0.3), label.outlineWidth = 6;
    text(cr, "PACK " + twoDigits(number), 300, 140, label);
    auto [line1, line2] = twoLines(theme.title);
    TextStyle title;
    title.size = 52, title.color = theme.ink(), title.maxWidth = 470;
    title.outline = hex(0xFFFFFF), title.outlineWidth = 9;
    if (line2.empty()) {
        text(cr, line1, 300, 630, title);
    } else {
        title.size = 46;
        text(cr, line1, 300, 604, title);
        text(cr, line2, 300, 662, title);
    }
    return c;
}

CanvasPtr buyButton(bool canBuy, int price) {
    CanvasPtr c = newCanvas(PictureGroup::BuyButton);
    cairo_t* cr = c->cr();
    if (canBuy)
        pill(cr, 8, 8, 464, 148, hsl(20, 0.9, 0.78), hsl(345, 0.65, 0.66));
    else
        pill(cr, 8, 8, 464, 148, hex(0xD9D3D6), hex(0xB9B0B5));
    coin(cr, 150, 74, 44);
    // The veil's radius is 4 more than the coin's, so the rim is greyed as well.
    if (!canBuy) {
        circle(cr, 150, 74, 48);
        setColor(cr, hex(0xC9C1C5, 0.6));
        cairo_fill(cr);
    }
    TextStyle t;
    t.size = 64, t.color = hex(0xFFFFFF);
    t.outline = canBuy ? hsl(345, 0.5, 0.45) : hex(0x9A9095);
    t.outlineWidth = 5;
    text(cr, "\u00D7 " + std::to_string(price), 290, 72, t);
    return c;
}

// Both looks have the same shapes in the same places; `live` changes colours and opacity alone.
// The first disc sits 6 lower and shows as a rim under the second.
CanvasPtr arrowLook(bool live) {
    // Points right; the previous-page arrow shows it mirrored.
    CanvasPtr c = newCanvas(PictureGroup::ArrowLook);
    cairo_t* cr = c->cr();
    circle(cr, 80, 86, 70);
    setColor(cr, live ? kPlum.darker(0.2) : hex(0xB9B0B5, 0.5));
    cairo_fill(cr);
    circle(cr, 80, 80, 70);
    setColor(cr, live ? hex(0xFFFFFF) : hex(0xEDE9EB, 0.7));
    cairo_fill(cr);
    cairo_move_to(cr, 66, 50);
    cairo_line_to(cr, 98, 80);
    cairo_line_to(cr, 66, 110);
    setColor(cr, live ? kPlum : hex(0xC9C1C5));
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return c;
}

CanvasPtr notGot() {
    CanvasPtr c = newCanvas(PictureGroup::NotGot);
    cairo_t* cr = c->cr();
    fillRounded(cr, 10, 16, 280, 280, 48, hex(0x3B2A2A, 0.12));
    roundedRect(cr, 10, 10, 280, 280, 48);
    fillVertical(cr, 10, hex(0xF1ECEE), 290, hex(0xDCD4D8));
    ellipse(cr, 150, 236, 90, 20);
    setColor(cr, hex(0xC9C1C5));
    cairo_fill(cr);
    TextStyle q;
    q.size = 170, q.color = hex(0xFFFFFF);
    q.outline = hex(0xC9C1C5), q.outlineWidth = 10;
    text(cr, "?", 150, 140, q);
    return c;
}

CanvasPtr unlockButton(bool ready) {
    CanvasPtr c = newCanvas(PictureGroup::UnlockButton);
    cairo_t* cr = c->cr();
    if (ready)
        pill(cr, 6, 6, 308, 108, hex(0xFFE08A), hex(0xF2B544));
    else
        pill(cr, 6, 6, 308, 108, hex(0xEDE7EA), hex(0xCFC6CB));
    // Two arrows turning round: the card flips over.
    cairo_t* k = cr;
    cairo_set_line_width(k, 12);
    cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
    setColor(k, hex(0xFFFFFF, ready ? 1.0 : 0.8));
    // Angles grow clockwise here because y points down: 3.6 to 6.0 passes over the top and 0.5 to
    // 2.9 under the bottom, about half a turn apart.
    cairo_arc(k, 160, 52, 28, 3.6, 6.0);
    cairo_stroke(k);
    cairo_arc(k, 160, 52, 28, 0.5, 2.9);
    cairo_stroke(k);
    auto head = [&](double x, double y, double a) {
        cairo_save(k);
        cairo_translate(k, x, y);
        cairo_rotate(k, a);
        cairo_move_to(k, -12, -10);
        cairo_line_to(k, 10, 0);
        cairo_line_to(k, -12, 10);
        cairo_close_path(k);
        cairo_fill(k);
        cairo_restore(k);
    };
    // Each head sits at the end of its arc. A quarter turn (1.57) past the arc's angle is the
    // direction of travel there, so both heads point clockwise.
    head(160 + 28 * std::cos(6.0), 52 + 28 * std::sin(6.0), 6.0 + 1.57);
    head(160 + 28 * std::cos(2.9), 52 + 28 * std::sin(2.9), 2.9 + 1.57);
    // Sparkles only once the card can be turned.
    if (ready) {
        sparkle(cr, 70, 52, 44, hex(0xFFFFFF));
        sparkle(cr, 250, 52, 44, hex(0xFFFFFF));
    }
    return c;
}

// `language` indexes all three tables, which must keep the same order: 0 Korean, 1 English, 2
// Japanese. It must be 0 to 2.
CanvasPtr advertButton(int language, bool ready) {
    static const char* const readyWords[3] = {"광고 보고 코인", "Watch for coins", "広告でコイン"};
    static const char* const waitWords[3] = {"광고 준비 중…", "Ad loading…", "広告準備中…"};
    static const char* const scripts[3] = {"ko", "en", "ja"};
    CanvasPtr c = newCanvas(PictureGroup::Advert);
    cairo_t* cr = c->cr();
    if (ready)
        pill(cr, 8, 8, 464, 148, hsl(150, 0.55, 0.78), hsl(165, 0.5, 0.58));
    else
        pill(cr, 8, 8, 464, 148, hex(0xE3DEE0), hex(0xC4BCC0));
    // A play mark in a circle, then the words.
    circle(cr, 82, 74, 46);
    setColor(cr, hex(0xFFFFFF, ready ? 1.0 : 0.7));
    cairo_fill(cr);
    cairo_move_to(cr, 70, 52);
    cairo_line_to(cr, 104, 74);
    cairo_line_to(cr, 70, 96);
    cairo_close_path(cr);
    setColor(cr, ready ? hsl(165, 0.5, 0.45) : hex(0xB0A7AB));
    cairo_fill(cr);
    TextStyle t;
    // Clear of the play mark and of the pill's round end: longer words shrink.
    t.size = 46, t.color = hex(0xFFFFFF), t.maxWidth = 290;
    t.outline = ready ? hsl(165, 0.5, 0.38) : hex(0xA0969B), t.outlineWidth = 5;
    t.language = scripts[language];
    // Centred at 300 and at most 290 wide, the words stay between 155 and 445; the play mark's
    // circle ends at 128 and the pill at 472.
    text(cr, ready ? readyWords[language] : waitWords[language], 300, 72, t);
    return c;
}

}  // namespace assetgen
