// The interface's own pictures: title background, logo, buttons, panels,
// slider parts, icons and the small pieces the pages use.
#include <cmath>
#include <string>
#include <utility>

#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

// Paints the interface pictures with cairo, each on a canvas that newCanvas makes for its group
// and that is handed back to the caller. titleBackground, appIcon and logo are single
// compositions, while interfacePart chooses its drawing by the asset's name. Names starting with
// Icon go on to icon, which scales a 100-unit box up and calls the matching glyph function. Layers
// are painted back to front, so the order of calls decides what covers what. Most shapes are a
// path followed by a fill or stroke that empties it.
const Color kCream = hex(0xFFF6EC);
const Color kInk = hex(0x7A4E6B);
const Color kPlum = hsl(330, 0.45, 0.62);

// Strokes the current path and empties it, so a shape that is also filled needs
// cairo_fill_preserve before this or its path built again. Colour, width, round caps and round
// joins stay set on the context afterwards.
void strokeInk(cairo_t* cr, double width, const Color& c = kInk) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// ---- icons, drawn in a 100-unit box

void iconEdit(cairo_t* cr) {
    // The pencil is drawn upright around the origin with its tip at (0, 42), then turned an eighth
    // of a turn counterclockwise. That takes the tip to about (80, 80), the lower right of the
    // box.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.785);
    fillRounded(cr, -12, -38, 24, 60, 6, hex(0xFFC56B));
    fillRounded(cr, -12, -44, 24, 12, 5, hex(0xF59AB0));
    cairo_move_to(cr, -12, 22);
    cairo_line_to(cr, 0, 42);
    cairo_line_to(cr, 12, 22);
    cairo_close_path(cr);
    setColor(cr, hex(0xF6DFC0));
    cairo_fill(cr);
    cairo_move_to(cr, -4, 35);
    cairo_line_to(cr, 0, 42);
    cairo_line_to(cr, 4, 35);
    cairo_close_path(cr);
    setColor(cr, kInk);
    cairo_fill(cr);
    roundedRect(cr, -12, -44, 24, 66, 6);
    strokeInk(cr, 5);
    cairo_restore(cr);
}

void iconClose(cairo_t* cr) {
    // The second move_to starts a separate sub-path, so one stroke draws both bars with no line
    // joining them.
    cairo_move_to(cr, 28, 28);
    cairo_line_to(cr, 72, 72);
    cairo_move_to(cr, 72, 28);
    cairo_line_to(cr, 28, 72);
    strokeInk(cr, 14);
}

void iconCamera(cairo_t* cr) {
    fillRounded(cr, 14, 30, 72, 52, 14, hex(0xFFFFFF));
    fillRounded(cr, 34, 20, 30, 16, 6, hex(0xFFFFFF));
    roundedRect(cr, 14, 30, 72, 52, 14);
    strokeInk(cr, 6);
    circle(cr, 50, 56, 16);
    setColor(cr, hex(0x9ED8E8));
    cairo_fill(cr);
    circle(cr, 50, 56, 16);
    strokeInk(cr, 6);
    circle(cr, 74, 42, 4);
    setColor(cr, hex(0xF59AB0));
    cairo_fill(cr);
}

void iconShop(cairo_t* cr) {
    fillRounded(cr, 20, 36, 60, 50, 10, hex(0xF59AB0));
    roundedRect(cr, 20, 36, 60, 50, 10);
    strokeInk(cr, 6);
    // cairo_arc raises an end angle that is below the start by full turns, so this runs from pi to
    // two pi: the upper half circle, a handle reaching up to y 24.
    cairo_arc(cr, 50, 38, 14, 3.14159, 0);
    strokeInk(cr, 6);
    sparkle(cr, 50, 62, 20, hex(0xFFFFFF));
}

void iconBook(cairo_t* cr) {
    // side mirrors each x around the spine at 50: the outer edge lands at 12 for -1 and at 88 for
    // 1.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50, 30);
        cairo_curve_to(cr, 50 + side * 12, 22, 50 + side * 30, 22, 50 + side * 38, 26);
        cairo_line_to(cr, 50 + side * 38, 76);
        cairo_curve_to(cr, 50 + side * 30, 72, 50 + side * 12, 72, 50, 80);
        cairo_close_path(cr);
        setColor(cr, side < 0 ? hex(0xFFFFFF) : hex(0xFFF0C9));
        // Keeps the path alive for the outline; a plain fill would leave strokeInk nothing to
        // draw.
        cairo_fill_preserve(cr);
        strokeInk(cr, 6);
    }
    cairo_move_to(cr, 62, 40);
    cairo_line_to(cr, 78, 38);
    cairo_move_to(cr, 62, 52);
    cairo_line_to(cr, 78, 50);
    strokeInk(cr, 4, kInk.withAlpha(0.6));
}

void iconSetting(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    // Eight teeth, 45 degrees apart. Each turn is undone before the next, otherwise the angles
    // would add up and the spacing would be lost. The teeth reach in to radius 20, so the disc of
    // radius 28 covers their roots.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 0.785);
        fillRounded(cr, -8, -40, 16, 20, 5, kInk);
        cairo_restore(cr);
    }
    circle(cr, 0, 0, 28);
    setColor(cr, kInk);
    cairo_fill(cr);
    circle(cr, 0, 0, 12);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_restore(cr);
}

void iconVolume(cairo_t* cr) {
    cairo_move_to(cr, 16, 40);
    cairo_line_to(cr, 30, 40);
    cairo_line_to(cr, 48, 24);
    cairo_line_to(cr, 48, 76);
    cairo_line_to(cr, 30, 60);
    cairo_line_to(cr, 16, 60);
    cairo_close_path(cr);
    setColor(cr, kInk);
    cairo_fill_preserve(cr);
    strokeInk(cr, 5);
    // The arcs are stroked one at a time, because a second cairo_arc in the same path would be
    // joined to the end of the first by a straight line.
    cairo_arc(cr, 50, 50, 16, -0.8, 0.8);
    strokeInk(cr, 6);
    cairo_arc(cr, 50, 50, 30, -0.8, 0.8);
    strokeInk(cr, 6);
}

void iconFlip(cairo_t* cr) {
    cairo_move_to(cr, 20, 38);
    cairo_line_to(cr, 76, 38);
    cairo_move_to(cr, 64, 26);
    cairo_line_to(cr, 78, 38);
    cairo_line_to(cr, 64, 50);
    cairo_move_to(cr, 80, 64);
    cairo_line_to(cr, 24, 64);
    cairo_move_to(cr, 36, 52);
    cairo_line_to(cr, 22, 64);
    cairo_line_to(cr, 36, 76);
    strokeInk(cr, 9);
}

void iconMusic(cairo_t* cr) {
    musicNote(cr, 50, 46, 70, kInk, true);
}

void iconStage(cairo_t* cr) {
    fillRounded(cr, 14, 22, 72, 56, 10, hex(0xCFEFFF));
    // The clip trims the hills to the rounded frame, whose corners their square lower ends would
    // otherwise overrun. It is lifted before the outline, or the outer half of that stroke would
    // be cut away.
    cairo_save(cr);
    roundedRect(cr, 14, 22, 72, 56, 10);
    cairo_clip(cr);
    cairo_move_to(cr, 14, 78);
    cairo_line_to(cr, 40, 46);
    cairo_line_to(cr, 56, 62);
    cairo_line_to(cr, 66, 52);
    cairo_line_to(cr, 86, 78);
    cairo_close_path(cr);
    setColor(cr, hex(0x8ECB78));
    cairo_fill(cr);
    circle(cr, 68, 36, 7);
    setColor(cr, hex(0xFFD66B));
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, 14, 22, 72, 56, 10);
    strokeInk(cr, 6);
}

// A crescent moon and a small star: the sleep timer. The crescent is the big disc
// less the small one, outlined where each edge bounds it.
void iconSleep(cairo_t* cr) {
    auto bigDisc = [&] { circle(cr, 46, 56, 32); };
    auto biteDisc = [&] { circle(cr, 62, 42, 27); };
    // Limits drawing to the box minus the small disc. Under the even-odd rule a point inside both
    // shapes counts twice and falls out: (62, 42) is excluded, while (30, 60), inside the
    // rectangle only, stays. The new sub-path keeps the disc from being joined to the rectangle's
    // corner, and the winding rule is put back for the fills that follow.
    auto outsideBite = [&] {
        cairo_rectangle(cr, 0, 0, 100, 100);
        cairo_new_sub_path(cr);
        biteDisc();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    // Two passes, since each edge needs its own clip. The first fills the big disc and inks its
    // edge outside the bite; the second inks the bite's edge inside the big disc. A clip can only
    // shrink, so save and restore are what remove the first one.
    cairo_save(cr);
    outsideBite();
    bigDisc();
    setColor(cr, hex(0xFFD66B));
    cairo_fill_preserve(cr);
    strokeInk(cr, 5);
    cairo_restore(cr);
    cairo_save(cr);
    bigDisc();
    cairo_clip(cr);
    biteDisc();
    strokeInk(cr, 5);
    cairo_restore(cr);

    // Eight corners, 45 degrees apart, starting at the top. Even ones lie 12 from the centre (82,
    // 24) and odd ones 5, which makes four points: i = 2 has angle 0 and lands on (94, 24).
    cairo_move_to(cr, 82, 12);
    for (int i = 1; i < 8; ++i) {
        const double a = -1.5708 + i * 3.14159265 / 4, r = i % 2 ? 5 : 12;
        cairo_line_to(cr, 82 + r * std::cos(a), 24 + r * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, hex(0xFFD66B));
    cairo_fill_preserve(cr);
    strokeInk(cr, 3);
}

// top is the tip and must be the smaller y. The shaft and the head are separate sub-paths that
// meet there, and the head spreads 14 to each side whatever the shaft's length.
void arrowUp(cairo_t* cr, double x, double top, double bottom) {
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x, top);
    cairo_move_to(cr, x - 14, top + 14);
    cairo_line_to(cr, x, top);
    cairo_line_to(cr, x + 14, top + 14);
    strokeInk(cr, 8);
}

void iconShare(cairo_t* cr) {
    // The path is left open on purpose: the fill closes it by itself, but the stroke leaves a gap
    // from x 30 to 70, through which the arrow rises.
    cairo_move_to(cr, 30, 46);
    cairo_line_to(cr, 20, 46);
    cairo_line_to(cr, 20, 84);
    cairo_line_to(cr, 80, 84);
    cairo_line_to(cr, 80, 46);
    cairo_line_to(cr, 70, 46);
    setColor(cr, hex(0xFFF0C9));
    cairo_fill_preserve(cr);
    strokeInk(cr, 7);
    arrowUp(cr, 50, 14, 62);
}

void iconLink(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.785);
    // The loops run from -34 to 6 and from -6 to 34, so they overlap by 12 units and look hooked
    // together once turned.
    roundedRect(cr, -34, -12, 40, 24, 12);
    strokeInk(cr, 8);
    roundedRect(cr, -6, -12, 40, 24, 12);
    strokeInk(cr, 8, kPlum);
    cairo_restore(cr);
}

void iconSave(cairo_t* cr) {
    cairo_move_to(cr, 14, 30);
    cairo_line_to(cr, 38, 30);
    cairo_line_to(cr, 46, 38);
    cairo_line_to(cr, 86, 38);
    cairo_line_to(cr, 86, 82);
    cairo_line_to(cr, 14, 82);
    cairo_close_path(cr);
    setColor(cr, hex(0xFFD66B));
    cairo_fill_preserve(cr);
    strokeInk(cr, 6);
    cairo_move_to(cr, 50, 46);
    cairo_line_to(cr, 50, 72);
    cairo_move_to(cr, 38, 61);
    cairo_line_to(cr, 50, 73);
    cairo_line_to(cr, 62, 61);
    strokeInk(cr, 7);
}

void iconCopy(cairo_t* cr) {
    // The back sheet is finished, outline included, before the front one is filled over it, so its
    // hidden lines disappear.
    fillRounded(cr, 34, 14, 48, 58, 8, hex(0xCFEFFF));
    roundedRect(cr, 34, 14, 48, 58, 8);
    strokeInk(cr, 6);
    fillRounded(cr, 18, 30, 48, 58, 8, hex(0xFFFFFF));
    roundedRect(cr, 18, 30, 48, 58, 8);
    strokeInk(cr, 6);
    cairo_move_to(cr, 28, 50);
    cairo_line_to(cr, 56, 50);
    cairo_move_to(cr, 28, 64);
    cairo_line_to(cr, 50, 64);
    strokeInk(cr, 5, kInk.withAlpha(0.6));
}

void iconOpen(cairo_t* cr) {
    circle(cr, 42, 42, 24);
    setColor(cr, hex(0xCFEFFF));
    cairo_fill(cr);
    circle(cr, 42, 42, 24);
    strokeInk(cr, 7);
    // (60, 60) is about 25.5 from the lens centre, just past its radius of 24, so the handle
    // starts on the rim and stays out of the glass.
    cairo_move_to(cr, 60, 60);
    cairo_line_to(cr, 82, 82);
    strokeInk(cr, 12);
    sparkle(cr, 36, 36, 16, hex(0xFFFFFF));
}

// Two cards fanned out, the front one with a star.
void iconCard(cairo_t* cr) {
    cairo_save(cr);
    // Each card is centred on its own origin so that it tilts about its middle. The rear one leans
    // left and is painted first.
    cairo_translate(cr, 44, 54);
    cairo_rotate(cr, -0.26);
    fillRounded(cr, -22, -32, 44, 62, 8, hex(0xFFE08A));
    roundedRect(cr, -22, -32, 44, 62, 8);
    strokeInk(cr, 5);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 58, 50);
    cairo_rotate(cr, 0.2);
    fillRounded(cr, -22, -32, 44, 62, 8, hex(0xF59AB0));
    roundedRect(cr, -22, -32, 44, 62, 8);
    strokeInk(cr, 5);
    sparkle(cr, 0, 0, 26, hex(0xFFFFFF));
    cairo_restore(cr);
}

void iconCake(cairo_t* cr) {
    fillRounded(cr, 18, 50, 64, 34, 8, hex(0xF6D2B0));
    // Same left edge, top and width as the cake but only 12 high, so it colours just the top as
    // icing. The outline follows and frames both.
    fillRounded(cr, 18, 50, 64, 12, 6, hex(0xF59AB0));
    roundedRect(cr, 18, 50, 64, 34, 8);
    strokeInk(cr, 5);
    fillRounded(cr, 46, 26, 8, 22, 3, hex(0x9ED8E8));
    ellipse(cr, 50, 20, 5, 8);
    setColor(cr, hex(0xFFC56B));
    cairo_fill(cr);
}

void iconHeart(cairo_t* cr) {
    cairo_move_to(cr, 50, 82);
    cairo_curve_to(cr, 10, 56, 14, 20, 36, 22);
    cairo_curve_to(cr, 44, 22, 50, 30, 50, 34);
    cairo_curve_to(cr, 50, 30, 56, 22, 64, 22);
    cairo_curve_to(cr, 86, 20, 90, 56, 50, 82);
    cairo_close_path(cr);
    setColor(cr, hex(0xF58AA6));
    cairo_fill_preserve(cr);
    strokeInk(cr, 5);
}

// A little rain cloud: what the character would rather avoid.
void iconCloud(cairo_t* cr) {
    circle(cr, 36, 50, 16);
    circle(cr, 54, 40, 20);
    circle(cr, 70, 52, 14);
    cairo_rectangle(cr, 36, 48, 34, 18);
    setColor(cr, hex(0xB8C4D6));
    cairo_fill(cr);
    // Three slanted drops, 14 units apart; each ends 4 units left of where it starts, the first
    // going from (38, 74) to (34, 86).
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 38 + i * 14, 74);
        cairo_line_to(cr, 34 + i * 14, 86);
    }
    strokeInk(cr, 5, hex(0x7FA8D8));
}

void iconCheck(cairo_t* cr) {
    cairo_move_to(cr, 24, 52);
    cairo_line_to(cr, 43, 71);
    cairo_line_to(cr, 78, 30);
    strokeInk(cr, 14);
}

void iconPause(cairo_t* cr) {
    for (double x : {26.0, 58.0}) {
        fillRounded(cr, x, 22, 16, 56, 6, hex(0xCFEFFF));
        roundedRect(cr, x, 22, 16, 56, 6);
        strokeInk(cr, 5);
    }
}

void iconPlay(cairo_t* cr) {
    cairo_move_to(cr, 32, 22);
    cairo_line_to(cr, 78, 50);
    cairo_line_to(cr, 32, 78);
    cairo_close_path(cr);
    setColor(cr, hex(0xCFEFFF));
    cairo_fill_preserve(cr);
    strokeInk(cr, 6);
}

// A die showing five: a random table.
void iconDice(cairo_t* cr) {
    fillRounded(cr, 18, 18, 64, 64, 14, hex(0xFFFFFF));
    roundedRect(cr, 18, 18, 64, 64, 14);
    strokeInk(cr, 6);
    setColor(cr, kInk);
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it are converted to that type. The colour is set once because a fill clears the
    // path but not the source.
    for (auto [x, y] :
         {std::pair{35.0, 35.0}, {65.0, 35.0}, {50.0, 50.0}, {35.0, 65.0}, {65.0, 65.0}}) {
        circle(cr, x, y, 6);
        cairo_fill(cr);
    }
}

// An alarm clock: a face with two bells.
void iconAlarm(cairo_t* cr) {
    // The bells come before the face, which covers their inner edges: the centres are about 39.7
    // apart and the radii add up to 42.
    for (double side : {-1.0, 1.0}) {
        circle(cr, 50 + side * 26, 26, 12);
        setColor(cr, hex(0xFFD66B));
        cairo_fill_preserve(cr);
        strokeInk(cr, 5);
    }
    circle(cr, 50, 56, 30);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    strokeInk(cr, 6);
    cairo_move_to(cr, 50, 56);
    cairo_line_to(cr, 50, 38);
    cairo_move_to(cr, 50, 56);
    cairo_line_to(cr, 63, 63);
    strokeInk(cr, 6);
}

// clang-format off
void icon(cairo_t* cr, const std::string& name) {
    // Maps the 100-unit box to 192 pixels and is not undone, so the context should be one used for
    // this glyph alone. A name that matches nothing below draws nothing and reports no error.
    cairo_scale(cr, 1.92, 1.92);
    if (name == "IconEdit") iconEdit(cr);
    else if (name == "IconClose") iconClose(cr);
    else if (name == "IconCamera") iconCamera(cr);
    else if (name == "IconShop") iconShop(cr);
    else if (name == "IconBook") iconBook(cr);
    else if (name == "IconSetting") iconSetting(cr);
    else if (name == "IconCoin") coin(cr, 50, 48, 36);
    else if (name == "IconVolume") iconVolume(cr);
    else if (name == "IconFlip") iconFlip(cr);
    else if (name == "IconMusic") iconMusic(cr);
    else if (name == "IconStage") iconStage(cr);
    else if (name == "IconSleep") iconSleep(cr);
    else if (name == "IconShare") iconShare(cr);
    else if (name == "IconLink") iconLink(cr);
    else if (name == "IconSave") iconSave(cr);
    else if (name == "IconCopy") iconCopy(cr);
    else if (name == "IconOpen") iconOpen(cr);
    else if (name == "IconCard") iconCard(cr);
    else if (name == "IconCake") iconCake(cr);
    else if (name == "IconHeart") iconHeart(cr);
    else if (name == "IconCloud") iconCloud(cr);
    else if (name == "IconCheck") iconCheck(cr);
    else if (name == "IconPause")
        iconPause(cr);
    else if (name == "IconPlay")
        iconPlay(cr);
    else if (name == "IconDice")
        iconDice(cr);
    else if (name == "IconAlarm")
        iconAlarm(cr);
}
// clang-format on

void raisedPill(cairo_t* cr, double x, double y, double w, double h, const Color& c) {
    // h includes a 10-unit lip: the dark base sits 10 lower than the face and shows beneath it.
    // For h = 110 the face is 100 high with r = 50, and the gloss starts 8 down, 26 high with
    // radius 13, half its height, so its ends are round too.
    double r = (h - 10) / 2;
    fillRounded(cr, x, y + 10, w, h - 10, r, c.darker(0.25));
    roundedRect(cr, x, y, w, h - 10, r);
    fillVertical(cr, y, c.lighter(0.25), y + h - 10, c);
    fillRounded(cr, x + r * 0.6, y + 8, w - r * 1.2, (h - 10) * 0.26, (h - 10) * 0.13,
                hex(0xFFFFFF, 0.35));
}

}  // namespace

CanvasPtr titleBackground() {
    CanvasPtr c = newCanvas(PictureGroup::TitleBackground);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, 1080, 1920);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 1920);
    Color stops[] = {hsl(25, 0.9, 0.88), hsl(335, 0.7, 0.87), hsl(265, 0.5, 0.86)};
    for (int i = 0; i < 3; ++i)
        cairo_pattern_add_color_stop_rgba(p, i / 2.0, stops[i].r, stops[i].g, stops[i].b, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this only gives up ours.
    cairo_pattern_destroy(p);
    Rng rng("TitleBG");
    whiteDots(cr, rng, 22, 1080, 1500, 40, 160, 0.08, 0.2);
    // Odd rounds draw a sparkle and even ones a note, seven of each; the note's last flag is true
    // for 0, 4, 8 and 12. The random values are taken in sequence, so an extra draw here moves
    // everything placed after it.
    for (int i = 0; i < 14; ++i) {
        double x = rng.uniform(60, 1020), y = rng.uniform(100, 1300);
        if (i % 2)
            sparkle(cr, x, y, rng.uniform(24, 50), hex(0xFFFFFF, 0.8));
        else
            musicNote(cr, x, y, rng.uniform(50, 90), hex(0xFFFFFF, 0.7), i % 4 == 0);
    }
    // A little table with friends standing on it.
    ellipse(cr, 540, 1640, 620, 170);
    setColor(cr, hex(0xC98F6B));
    cairo_fill(cr);
    // The top is 30 higher and 20 narrower on each side than the brown ellipse, which stays
    // visible as the rim. At 540 ± 600 it runs past both sides of the 1080-wide picture.
    ellipse(cr, 540, 1610, 600, 150);
    fillRadial(cr, 480, 1560, 700, hex(0xF6D2B0), hex(0xE6B48F));
    // friends, xs and ys are read with one index, so they must stay the same length as the loop's
    // count of five. Later figures are painted over earlier ones.
    const int friends[] = {1, 37, 50, 9, 4};
    const double xs[] = {170, 360, 560, 760, 930}, ys[] = {1420, 1470, 1440, 1475, 1420};
    for (int i = 0; i < 5; ++i) {
        CanvasPtr f = figurine(friends[i], false);
        // Each figure is fitted into a 260 square placed 130 left of and 150 above its point: the
        // first covers x 40 to 300 and y 1270 to 1530.
        paintScaled(cr, *f, xs[i] - 130, ys[i] - 150, 260, 260);
    }
    return c;
}

// The menu's icon: a figurine on a small pastel table tile, a note beside it.
CanvasPtr appIcon() {
    CanvasPtr c = newCanvas(PictureGroup::AppIcon);
    cairo_t* cr = c->cr();
    // The same tile shape 12 units lower and translucent; the real tile covers all but its lower
    // edge, which reads as a shadow.
    fillRounded(cr, 24, 36, 464, 452, 104, hex(0x7A4E6B, 0.3));
    roundedRect(cr, 24, 24, 464, 452, 104);
    fillVertical(cr, 24, hsl(335, 0.7, 0.9), 476, hsl(25, 0.85, 0.84));
    CanvasPtr friendly = figurine(1, false);
    paintScaled(cr, *friendly, 86, 96, 340, 340);
    musicNote(cr, 400, 120, 96, kPlum, false);
    sparkle(cr, 110, 110, 50, hex(0xFFD45C));
    return c;
}

CanvasPtr logo() {
    CanvasPtr c = newCanvas(PictureGroup::Logo);
    cairo_t* cr = c->cr();
    // Both words go on a layer of their own, so that one shadow is cast from the finished
    // lettering, outlines included. The shadow has to be painted before the layer itself.
    Canvas words(900, 420);
    TextStyle big;
    big.size = 190, big.color = kPlum, big.maxWidth = 760;
    big.outline = hex(0xFFFFFF), big.outlineWidth = 18;
    text(words.cr(), "Plumtik", 450, 160, big);
    // A copy of big, so the width limit and white outline carry over; later changes to big above
    // this line affect both words.
    TextStyle small = big;
    small.size = 110, small.color = hsl(20, 0.8, 0.68), small.outlineWidth = 14;
    text(words.cr(), "Table", 450, 320, small);
    paintShadow(cr, words, 16, 0, 12, hex(0x7A4E6B, 0.35));
    paintLayer(cr, words);
    sparkle(cr, 96, 70, 60, hex(0xFFD45C));
    sparkle(cr, 820, 300, 44, hex(0xFFFFFF));
    musicNote(cr, 800, 80, 80, hsl(20, 0.8, 0.68), false);
    return c;
}

CanvasPtr interfacePart(const Asset& asset) {
    // A name that matches no branch below comes back as the canvas newCanvas made, with nothing
    // added.
    CanvasPtr c = newCanvas(asset.group);
    cairo_t* cr = c->cr();
    const double w = c->width(), h = c->height();
    const std::string& n = asset.name;
    if (n == "ButtonRound") {
        // The lower disc is the button's thickness. Its radius is 12 short of half the width, so
        // shifted down by 10 it still ends 2 units above the bottom of a square picture.
        circle(cr, w / 2, h / 2 + 10, w / 2 - 12);
        setColor(cr, kPlum.darker(0.25));
        cairo_fill(cr);
        circle(cr, w / 2, h / 2, w / 2 - 12);
        fillRadial(cr, w * 0.4, h * 0.35, w * 0.7, hex(0xFFFFFF), kCream);
        circle(cr, w / 2, h / 2, w / 2 - 12);
        setColor(cr, kPlum.lighter(0.3));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    } else if (n == "ButtonPill" || n == "TagPill") {
        // A tag carries white words: its plum is deep enough for them.
        raisedPill(cr, 6, 6, w - 12, h - 12, n == "TagPill" ? hsl(330, 0.42, 0.36) : kPlum);
    } else if (n == "Panel" || n == "PanelDark" || n == "PanelTall") {
        bool dark = n == "PanelDark";
        fillRounded(cr, 10, 18, w - 20, h - 24, 64, hex(0x3B2A2A, 0.18));
        fillRounded(cr, 10, 10, w - 20, h - 24, 64, dark ? hex(0x4A3A4A, 0.94) : kCream);
        // The stitching runs 16 units inside the panel's edge on the left, top and right, with a
        // smaller corner radius so that it follows the curve.
        roundedRect(cr, 26, 26, w - 52, h - 56, 50);
        setColor(cr, dark ? hex(0xFFFFFF, 0.12) : kPlum.lighter(0.55));
        cairo_set_line_width(cr, 6);
        double dash[] = {18, 14};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
    } else if (n == "Dim" || n == "Flash") {
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, n == "Flash" ? hex(0xFFFFFF) : hex(0x2E2030, 0.55));
        cairo_fill(cr);
    } else if (n == "SliderTrack" || n == "SliderFill") {
        bool fill = n == "SliderFill";
        // Track and fill share one shape and differ only in colour and strength of gloss, so a
        // change of geometry here reaches both.
        fillRounded(cr, 4, 6, w - 8, h - 10, (h - 10) / 2,
                    fill ? hsl(20, 0.85, 0.72) : hex(0xE9DDE3));
        fillRounded(cr, 4, 4, w - 8, (h - 8) * 0.5, (h - 8) * 0.25,
                    hex(0xFFFFFF, fill ? 0.3 : 0.5));
    } else if (n == "SliderHandle") {
        circle(cr, w / 2, h / 2 + 4, w / 2 - 6);
        setColor(cr, kPlum.darker(0.2));
        cairo_fill(cr);
        circle(cr, w / 2, h / 2, w / 2 - 6);
        fillRadial(cr, w * 0.4, h * 0.35, w * 0.6, hex(0xFFFFFF), kCream);
        circle(cr, w / 2, h / 2, w * 0.16);
        setColor(cr, kPlum);
        cairo_fill(cr);
    } else if (n.rfind("Icon", 0) == 0) {
        // The glyph gets its own layer so that the white rim follows its whole silhouette and not
        // each separate piece. The braces matter: with parentheses this line would declare a
        // function.
        Canvas glyph{int(w), int(h)};
        icon(glyph.cr(), n);
        paintOutline(cr, glyph, 10, hex(0xFFFFFF));
        paintLayer(cr, glyph);
    } else if (n == "EditMarker") {
        // Where a figurine stands, in edit mode: a ring on the base and a plus.
        ellipse(cr, 180, 290, 140, 42);
        setColor(cr, hex(0xFFFFFF, 0.35));
        cairo_fill(cr);
        ellipse(cr, 180, 290, 140, 42);
        double dash[] = {20, 12};
        cairo_set_dash(cr, dash, 2, 0);
        setColor(cr, hex(0xFFFFFF, 0.95));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        // The dash pattern stays on the context until it is cleared, and without this the plus
        // would be stroked in dashes.
        cairo_set_dash(cr, nullptr, 0, 0);
        circle(cr, 180, 150, 62);
        setColor(cr, kPlum.withAlpha(0.9));
        cairo_fill(cr);
        cairo_move_to(cr, 180, 120);
        cairo_line_to(cr, 180, 180);
        cairo_move_to(cr, 150, 150);
        cairo_line_to(cr, 210, 150);
        strokeInk(cr, 14, hex(0xFFFFFF));
    } else if (n == "ListEntry") {
        fillRounded(cr, 8, 14, w - 16, h - 20, 40, hex(0x3B2A2A, 0.12));
        fillRounded(cr, 8, 8, w - 16, h - 22, 40, hex(0xFFFFFF));
        fillRounded(cr, 24, 22, 176, 176 - 14, 30, kCream.darker(0.04));
    } else if (n == "NewBadge") {
        raisedPill(cr, 4, 4, w - 8, h - 8, hsl(350, 0.8, 0.66));
        TextStyle t;
        t.size = 44, t.color = hex(0xFFFFFF);
        // Lifted by 6 because the pill's lip takes up its bottom 10 units, which puts the middle
        // of the face 5 above the middle of the picture.
        text(cr, "NEW", w / 2, h / 2 - 6, t);
    } else if (n == "ArrowLeft" || n == "ArrowRight") {
        bool right = n == "ArrowRight";
        circle(cr, 80, 86, 70);
        setColor(cr, kPlum.darker(0.2));
        cairo_fill(cr);
        circle(cr, 80, 80, 70);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
        // Swapping tip and back mirrors the chevron. Its middle is 82 for right and 78 for left, 2
        // units off the disc's centre towards where it points.
        double tip = right ? 98 : 62, back = right ? 66 : 94;
        cairo_move_to(cr, back, 50);
        cairo_line_to(cr, tip, 80);
        cairo_line_to(cr, back, 110);
        strokeInk(cr, 16, kPlum);
    } else if (n == "PhotoFrame") {
        // A print with a strip of washi tape; the picture covers its middle.
        fillRounded(cr, 12, 22, w - 24, h - 30, 22, hex(0x3B2A2A, 0.18));
        fillRounded(cr, 10, 14, w - 20, h - 28, 22, hex(0xFFFFFF));
        roundedRect(cr, 26, 30, w - 52, h - 60, 8);
        setColor(cr, kCream.darker(0.05));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, w / 2, 20);
        cairo_rotate(cr, -0.06);
        fillRounded(cr, -80, -18, 160, 40, 4, hsl(335, 0.7, 0.82).withAlpha(0.85));
        cairo_restore(cr);
    } else if (n == "SheetPanel") {
        // The share sheet rises from the bottom edge: round top corners only.
        fillRounded(cr, 0, 8, w, h + 80, 64, hex(0x3B2A2A, 0.16));
        // Drawn 80 taller than the canvas, so the lower corners begin rounding at h + 34, past the
        // edge, and are cut off. The sheet thus meets the bottom square.
        fillRounded(cr, 0, 18, w, h + 80, 64, kCream);
        fillRounded(cr, w / 2 - 70, 40, 140, 14, 7, kPlum.lighter(0.45));
    } else if (n == "MusicPlayer") {
        fillRounded(cr, 8, 16, w - 16, h - 24, (h - 24) / 2, hex(0x3B2A2A, 0.15));
        fillRounded(cr, 8, 8, w - 16, h - 24, (h - 24) / 2, hex(0xFFFFFF, 0.9));
        circle(cr, 96, 88, 70);
        setColor(cr, hex(0x2E2630));
        cairo_fill(cr);
        circle(cr, 96, 88, 24);
        setColor(cr, kPlum);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            // bar swings between 10 and 50, and the drawn height is bar + 20, centred on y 88. For
            // i = 0 it is about 39.6, giving a bar from roughly y 58 to 118.
            double x = 230 + i * 60, bar = 30 + 20 * std::sin(i * 1.7 + 0.5);
            fillRounded(cr, x, 88 - bar / 2 - 10, 24, bar + 20, 12, hsl(20 + i * 60, 0.6, 0.75));
        }
        musicNote(cr, 540, 88, 60, kInk, false);
    } else if (n == "CoinPanel") {
        // The counter's pill with the coin on its left end.
        fillRounded(cr, 8, 18, w - 16, h - 26, (h - 26) / 2, hex(0x3B2A2A, 0.16));
        fillRounded(cr, 8, 8, w - 16, h - 26, (h - 26) / 2, hex(0xFFFFFF, 0.92));
        // The gold ring sits 8 units inside the white pill on every side, and its radius is half
        // its own height so that the ends stay parallel.
        roundedRect(cr, 16, 16, w - 32, h - 42, (h - 42) / 2);
        setColor(cr, hsl(38, 0.85, 0.7));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        coin(cr, 66, h / 2 - 6, 42);
    } else if (n == "ChargerPanel") {
        // The charger's countdown pill: a coin with a little clock on it.
        fillRounded(cr, 8, 16, w - 16, h - 22, (h - 22) / 2, hex(0x3B2A2A, 0.14));
        fillRounded(cr, 8, 8, w - 16, h - 22, (h - 22) / 2, hex(0xFFFFFF, 0.9));
        roundedRect(cr, 15, 15, w - 30, h - 36, (h - 36) / 2);
        setColor(cr, hsl(160, 0.45, 0.72));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        const double cy = (h - 14) / 2;
        // Small, so the countdown has the rest of the short pill.
        coin(cr, 46, cy, 24);
        circle(cr, 64, cy + 11, 14);
        setColor(cr, hsl(160, 0.45, 0.5));
        cairo_fill(cr);
        circle(cr, 64, cy + 11, 10.5);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
        // One path makes both hands: down to the clock's centre, then out to the lower right.
        cairo_move_to(cr, 64, cy + 5);
        cairo_line_to(cr, 64, cy + 11);
        cairo_line_to(cr, 69, cy + 13.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, hsl(160, 0.45, 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else if (n.rfind("HintArrow", 0) == 0) {
        // The tutorial's pointer: a plump arrow with a white rim, drawn pointing up
        // and turned for the others.
        const double turn = n == "HintArrowDown" ? 3.14159 : n == "HintArrowLeft" ? -1.5708 : 0;
        // The origin moves to the middle first so that the turn happens about the picture's
        // centre. For HintArrowLeft the tip at (0, -78) ends up at (-78, 0); a suffix other than
        // Down or Left leaves the arrow pointing up.
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, turn);
        auto arrow = [&] {
            cairo_move_to(cr, 0, -78);
            cairo_line_to(cr, 62, -10);
            cairo_line_to(cr, 24, -10);
            cairo_line_to(cr, 24, 76);
            cairo_line_to(cr, -24, 76);
            cairo_line_to(cr, -24, -10);
            cairo_line_to(cr, -62, -10);
            cairo_close_path(cr);
        };
        // The 16-wide stroke goes down first and the fill then hides its inner half, leaving a rim
        // of 8. The stroke empties the path, hence the second call to arrow.
        arrow();
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, hex(0xFFFFFF));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
        arrow();
        fillVertical(cr, -78, hsl(20, 0.9, 0.7), 76, hsl(350, 0.75, 0.66));
    } else if (n == "SwitchOn" || n == "SwitchOff") {
        // A rounded toggle: the knob on the right and a warm track when on.
        const bool on = n == "SwitchOn";
        const double r = (h - 20) / 2;
        fillRounded(cr, 8, 14, w - 16, h - 20, r, hex(0x3B2A2A, 0.14));
        fillRounded(cr, 8, 8, w - 16, h - 20, r, on ? hsl(20, 0.85, 0.72) : hex(0xE3D6DC));
        // The knob's centre lies r in from the track's end and its radius is r - 8, which leaves
        // an even margin of 8. With h = 100, r is 40, the knob's radius 32, and off puts it at x
        // 48.
        const double knobX = on ? w - 8 - r : 8 + r;
        circle(cr, knobX, 8 + r + 3, r - 8);
        setColor(cr, hex(0x3B2A2A, 0.18));
        cairo_fill(cr);
        circle(cr, knobX, 8 + r, r - 8);
        fillRadial(cr, knobX - r * 0.3, 8 + r * 0.7, r * 1.2, hex(0xFFFFFF), kCream);
    }
    return c;
}

}  // namespace assetgen
