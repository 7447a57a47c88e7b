/*
 * Draws a figurine's motif with cairo, as an emoji, a hand-drawn shape, or an emoji set on a drawn
 * prop. The look found for the figurine's number decides which. Each shape is painted from back to
 * front in fixed units around the origin, and one dispatcher moves and scales the context so that
 * 100 units fill the asked size. Paths are consumed as they are filled or stroked, so the order of
 * calls inside a shape is also its layering. The accent emoji is drawn by a separate call, which
 * leaves its place and size to the caller.
 */
#include "tools/assetgen/Motifs.h"

#include <cmath>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Themes.h"

namespace assetgen {

namespace {

// Paints the current path and clears it, so the path must be built just before the call. The width
// is in the units of the current transform and grows with the motif: 3 units at size 200 come out
// 6 wide.
void stroke(cairo_t* cr, const Color& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// All drawn motifs work in a 100-unit box centred on the origin.
void washingMachine(cairo_t* cr) {
    fillRounded(cr, -40, -46, 80, 92, 12, hex(0xF4F7FB));
    // The same outline is laid down again because the stroke needs a path of its own.
    roundedRect(cr, -40, -46, 80, 92, 12);
    stroke(cr, hex(0xA9B6C8), 3);
    fillRounded(cr, -40, -46, 80, 18, 10, hex(0xDCE5F0));
    circle(cr, 22, -37, 4);
    setColor(cr, hex(0x7FC4A4));
    cairo_fill(cr);
    circle(cr, 8, -37, 4);
    setColor(cr, hex(0xF4A6A6));
    cairo_fill(cr);
    // The grey disc is 6 units wider in radius than the glass drawn over it, and what still shows
    // is the door's rim.
    circle(cr, 0, 8, 29);
    setColor(cr, hex(0x9AA8BC));
    cairo_fill(cr);
    circle(cr, 0, 8, 23);
    fillRadial(cr, -6, 0, 30, hex(0xCFEFFF), hex(0x6FB6E8));
    // Water and a sock tumbling.
    cairo_move_to(cr, -23, 12);
    cairo_curve_to(cr, -10, 4, 10, 20, 23, 10);
    cairo_line_to(cr, 23, 14);
    // Cairo's angles grow clockwise on screen, as y points down, so this arc runs along the bottom
    // of the glass from right to left. It ends near (-22.5, 12.6), close to the starting point,
    // and the water fills the lower part of the door.
    cairo_arc(cr, 0, 8, 23, 0.2, 2.94);
    cairo_close_path(cr);
    setColor(cr, hex(0x4A9BD8, 0.8));
    cairo_fill(cr);
    cairo_save(cr);
    // Turns the sock about its own middle; two overlapping rounded bars, a leg and a foot, make
    // the shape.
    cairo_translate(cr, -4, 0);
    cairo_rotate(cr, 0.6);
    fillRounded(cr, -5, -10, 10, 18, 5, hex(0xF7B5C8));
    fillRounded(cr, -5, 4, 15, 8, 4, hex(0xF7B5C8));
    cairo_restore(cr);
    circle(cr, -9, -2, 5);
    setColor(cr, hex(0xFFFFFF, 0.6));
    cairo_fill(cr);
}

void blackboard(cairo_t* cr) {
    fillRounded(cr, -48, -36, 96, 66, 6, hex(0xA8774F));
    fillRounded(cr, -42, -30, 84, 54, 3, hex(0x3F7A5C));
    TextStyle chalk;
    chalk.size = 22, chalk.color = hex(0xF4F1E6);
    text(cr, "ABC", -8, -12, chalk);
    cairo_move_to(cr, -30, 12);
    cairo_curve_to(cr, -18, 4, -8, 18, 4, 8);
    stroke(cr, hex(0xFFFFFF, 0.8), 2.5);
    chalk.size = 14, chalk.color = hex(0xF9E27D);
    text(cr, "1+2", 24, 12, chalk);
    fillRounded(cr, -44, 28, 88, 6, 3, hex(0x8C5E3C));
    fillRounded(cr, 18, 24, 14, 5, 2, hex(0xFFFFFF));
    // Both legs go into one path and are painted by a single stroke.
    cairo_move_to(cr, -30, 34);
    cairo_line_to(cr, -36, 50);
    cairo_move_to(cr, 30, 34);
    cairo_line_to(cr, 36, 50);
    stroke(cr, hex(0x8C5E3C), 5);
}

// Painted from back to front: stand, disc, blades, then rim, wires and hub, so that the grille
// lies over the blades.
void electricFan(cairo_t* cr) {
    cairo_move_to(cr, 0, 10);
    cairo_line_to(cr, 0, 40);
    stroke(cr, hex(0x8FC7D9), 9);
    ellipse(cr, 0, 44, 24, 7);
    setColor(cr, hex(0x7DB8CC));
    cairo_fill(cr);
    circle(cr, 0, -10, 38);
    setColor(cr, hex(0xE9F7FB));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, -10);
        // 2.094 radians is a third of a turn, which spaces the three blades evenly; 0.3 tilts the
        // whole set.
        cairo_rotate(cr, i * 2.094 + 0.3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 10, -8, 28, -10, 30, 0);
        cairo_curve_to(cr, 28, 10, 10, 10, 0, 0);
        setColor(cr, hex(0x9ED8E8));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    circle(cr, 0, -10, 38);
    stroke(cr, hex(0x7DB8CC), 4);
    for (int i = 0; i < 8; ++i) {
        // 0.785 is an eighth of a turn. Each wire runs from radius 8 to 37, just outside the hub
        // of 7 and just inside the rim of 38.
        double a = i * 0.785;
        cairo_move_to(cr, std::cos(a) * 8, -10 + std::sin(a) * 8);
        cairo_line_to(cr, std::cos(a) * 37, -10 + std::sin(a) * 37);
    }
    stroke(cr, hex(0x7DB8CC, 0.6), 1.5);
    circle(cr, 0, -10, 7);
    setColor(cr, hex(0xF7A8B8));
    cairo_fill(cr);
}

void hose(cairo_t* cr) {
    // A coiled garden hose with its nozzle.
    for (int i = 0; i < 3; ++i) {
        // Each ring sits 9 units higher, is slightly narrower and is darker than the last, which
        // makes the flat ellipses read as a stacked coil.
        ellipse(cr, -8, 18 - i * 9, 34 - i * 2, 14);
        stroke(cr, hex(0x3FAE5A).darker(i * 0.05), 8);
    }
    cairo_move_to(cr, 24, 0);
    cairo_curve_to(cr, 40, -10, 30, -30, 14, -32);
    stroke(cr, hex(0x3FAE5A), 8);
    cairo_save(cr);
    cairo_translate(cr, 12, -33);
    cairo_rotate(cr, 3.5);
    fillRounded(cr, -4, -6, 20, 12, 4, hex(0xF2B544));
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
        double a = 3.6 + i * 0.12;
        circle(cr, 8 + std::cos(a) * (20 + i * 3), -38 + std::sin(a) * (16 + i * 2), 2.6);
    }
    setColor(cr, hex(0x6EC6F0));
    cairo_fill(cr);
}

void nachos(cairo_t* cr) {
    ellipse(cr, 0, 26, 44, 16);
    setColor(cr, hex(0xE0504F));
    cairo_fill(cr);
    ellipse(cr, 0, 22, 40, 12);
    setColor(cr, hex(0xF27A6C));
    cairo_fill(cr);
    // Each entry is x, y and rotation in radians. Later chips cover earlier ones, so the order
    // sets the overlap.
    const double chips[][3] = {
        {-22, 6, -0.4}, {20, 4, 0.5}, {0, -4, 0.1}, {-8, 12, 2.8}, {14, 14, 3.4}};
    for (auto& c : chips) {
        cairo_save(cr);
        cairo_translate(cr, c[0], c[1]);
        cairo_rotate(cr, c[2]);
        cairo_move_to(cr, 0, -24);
        cairo_line_to(cr, 20, 12);
        cairo_line_to(cr, -20, 12);
        cairo_close_path(cr);
        setColor(cr, hex(0xF6C453));
        // The path is kept for the outline; a plain fill would clear it and leave the stroke
        // nothing to paint.
        cairo_fill_preserve(cr);
        stroke(cr, hex(0xE0A63A), 2);
        circle(cr, -4, 2, 2);
        circle(cr, 6, -4, 1.6);
        setColor(cr, hex(0xE0A63A));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, -26, -2);
    cairo_curve_to(cr, -10, -14, 4, 8, 26, -6);
    stroke(cr, hex(0xFFD94A), 6);
}

void popcornMachine(cairo_t* cr) {
    fillRounded(cr, -34, -44, 68, 12, 6, hex(0xE24B4B));
    fillRounded(cr, -30, -34, 60, 54, 4, hex(0xFDF2E4, 0.85));
    roundedRect(cr, -30, -34, 60, 54, 4);
    stroke(cr, hex(0xE24B4B), 4);
    for (int i = 0; i < 16; ++i) {
        // Six kernels to a row, with odd rows moved 4 units right so they nest. Kernel 7 is column
        // 1 of row 1 and lands at x = -22 + 9 + 4 = -9, y = 12 - 8 = 4.
        double x = -22 + (i % 6) * 9 + (i / 6 % 2) * 4, y = 12 - (i / 6) * 8;
        circle(cr, x, y, 5);
        setColor(cr, hex(0xFFF6D8));
        cairo_fill(cr);
        circle(cr, x + 1, y + 1, 2);
        setColor(cr, hex(0xF5CE62));
        cairo_fill(cr);
    }
    fillRounded(cr, -34, 20, 68, 22, 5, hex(0xE24B4B));
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, -26 + i * 20, 24, 10, 14);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    }
    circle(cr, -24, 46, 5);
    circle(cr, 24, 46, 5);
    setColor(cr, hex(0x6B4A3A));
    cairo_fill(cr);
}

void marbleFloor(cairo_t* cr) {
    cairo_save(cr);
    // Cairo applies the last transform to the points first: the tiles are turned by an eighth of a
    // turn, then flattened to 0.42 of their height, then moved down. Swapping the scale and the
    // rotation would skew the tiles instead of laying them flat.
    cairo_translate(cr, 0, 24);
    cairo_scale(cr, 1, 0.42);
    cairo_rotate(cr, 0.785);
    for (int i = 0; i < 4; ++i) {
        double x = (i % 2) * 40 - 40, y = (i / 2) * 40 - 40;
        cairo_rectangle(cr, x, y, 40, 40);
        // Tiles 0 and 3 lie on one diagonal of the two-by-two block, which gives the chequered
        // pattern.
        setColor(cr, (i == 0 || i == 3) ? hex(0xF4F0EC) : hex(0xCFC8D8));
        cairo_fill(cr);
    }
    cairo_move_to(cr, -30, -20);
    cairo_curve_to(cr, -10, -10, 0, -30, 30, 10);
    stroke(cr, hex(0xB5AEC4, 0.8), 2);
    cairo_restore(cr);
}

void coffeeMachine(cairo_t* cr) {
    fillRounded(cr, -36, -46, 72, 24, 8, hex(0xB0B7C3));
    fillRounded(cr, -36, -26, 20, 66, 6, hex(0x8E97A6));
    fillRounded(cr, -36, 34, 72, 12, 5, hex(0x8E97A6));
    fillRounded(cr, -12, -24, 30, 10, 4, hex(0x5B6473));
    cairo_rectangle(cr, 0, -14, 4, 8);
    setColor(cr, hex(0x5B6473));
    cairo_fill(cr);
    fillRounded(cr, -10, 10, 26, 24, 5, hex(0xFFFFFF));
    ellipse(cr, 3, 11, 13, 4);
    setColor(cr, hex(0x8A5A3C));
    cairo_fill(cr);
    cairo_arc(cr, 20, 20, 6, -1.4, 1.4);
    stroke(cr, hex(0xFFFFFF), 4);
    // The stream is painted after the cup and the coffee's surface, so that its lower end shows in
    // front of them.
    cairo_rectangle(cr, 1, -6, 2, 16);
    setColor(cr, hex(0x8A5A3C));
    cairo_fill(cr);
    circle(cr, -26, -34, 4);
    setColor(cr, hex(0x7FD6A4));
    cairo_fill(cr);
    circle(cr, 24, -34, 6);
    setColor(cr, hex(0xF29A8A));
    cairo_fill(cr);
}

// Water and mud share this shape and differ only in the base colour; the white highlights are the
// same for both.
void puddle(cairo_t* cr, const Color& water) {
    ellipse(cr, 0, 32, 46, 13);
    setColor(cr, water);
    cairo_fill(cr);
    ellipse(cr, -6, 31, 22, 5);
    stroke(cr, hex(0xFFFFFF, 0.55), 2);
    ellipse(cr, 16, 34, 10, 3);
    stroke(cr, hex(0xFFFFFF, 0.45), 1.6);
}

// Only the curved rail is drawn; the chair itself is the emoji that drawMotif adds on top.
void rockers(cairo_t* cr) {
    cairo_move_to(cr, -44, 34);
    cairo_curve_to(cr, -20, 50, 20, 50, 44, 34);
    stroke(cr, hex(0x9A6239), 6);
}

void fireplace(cairo_t* cr) {
    fillRounded(cr, -46, -40, 92, 84, 6, hex(0xC98A6B));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows move 11 units, about half the 23-unit pitch, for a brick bond. Bricks of 20
            // by 13 on a pitch of 23 by 16 leave 3 units of mortar each way.
            double x = -44 + col * 23 + (row % 2) * 11, y = -38 + row * 16;
            if (x > 40) continue;
            fillRounded(cr, x, y, 20, 13, 2, hex(0xB5684C));
        }
    fillRounded(cr, -50, -46, 100, 12, 4, hex(0x8C5E3C));
    cairo_move_to(cr, -28, 44);
    cairo_line_to(cr, -28, 0);
    // An end angle below the start is raised by full turns, so this goes from pi to two pi, over
    // the top, and forms the arch.
    cairo_arc(cr, 0, 0, 28, 3.1416, 0);
    cairo_line_to(cr, 28, 44);
    cairo_close_path(cr);
    setColor(cr, hex(0x3B2A2A));
    cairo_fill(cr);
    fillRounded(cr, -22, 34, 44, 7, 3, hex(0x8C5E3C));
}

void firework(cairo_t* cr) {
    // Three bursts of rays with bright tips, on no background of their own.
    const struct {
        double x, y, r;
        unsigned colour;
    } bursts[] = {{-10, -12, 34, 0xFF7AA2}, {26, 18, 22, 0x7AC8FF}, {-28, 26, 18, 0xFFD45C}};
    for (const auto& b : bursts) {
        Color c = hex(b.colour);
        for (int i = 0; i < 12; ++i) {
            // 0.5236 is a twelfth of a turn. For the burst of radius 34 the rays run from 8.5 to
            // 34 and the tips sit at about 38, just beyond the ray ends.
            double a = i * 0.5236;
            cairo_move_to(cr, b.x + std::cos(a) * b.r * 0.25, b.y + std::sin(a) * b.r * 0.25);
            cairo_line_to(cr, b.x + std::cos(a) * b.r, b.y + std::sin(a) * b.r);
        }
        stroke(cr, c, 3.5);
        for (int i = 0; i < 12; ++i) {
            double a = i * 0.5236;
            circle(cr, b.x + std::cos(a) * b.r * 1.12, b.y + std::sin(a) * b.r * 1.12, 2.6);
        }
        setColor(cr, c.lighter(0.4));
        cairo_fill(cr);
        circle(cr, b.x, b.y, 4);
        setColor(cr, hex(0xFFFFFF));
        cairo_fill(cr);
    }
    cairo_move_to(cr, -10, 48);
    cairo_curve_to(cr, -12, 30, -8, 10, -10, -4);
    stroke(cr, hex(0xFFB36B, 0.8), 2.5);
}

// Maps the 100-unit box onto a square of the given size centred at (cx, cy): at size 200 the
// 80-unit washing machine is 160 wide. The save and restore keep the scaling from leaking into
// what the caller draws next.
void drawnMotif(cairo_t* cr, Drawn drawn, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
    switch (drawn) {
        case Drawn::WashingMachine: washingMachine(cr); break;
        case Drawn::Blackboard: blackboard(cr); break;
        case Drawn::ElectricFan: electricFan(cr); break;
        case Drawn::Hose: hose(cr); break;
        case Drawn::Nachos: nachos(cr); break;
        case Drawn::PopcornMachine: popcornMachine(cr); break;
        case Drawn::MarbleFloor: marbleFloor(cr); break;
        case Drawn::CoffeeMachine: coffeeMachine(cr); break;
        case Drawn::Puddle: puddle(cr, hex(0x8FC9EE)); break;
        case Drawn::MudPuddle: puddle(cr, hex(0x9A7250)); break;
        case Drawn::RockingChair: rockers(cr); break;
        case Drawn::Fireplace: fireplace(cr); break;
        case Drawn::Firework: firework(cr); break;
        case Drawn::None: break;
    }
    cairo_restore(cr);
}

// Drawn props that sit under or around an emoji instead of replacing it.
bool isProp(Drawn d) {
    return d == Drawn::Puddle || d == Drawn::MudPuddle || d == Drawn::RockingChair ||
           d == Drawn::Fireplace || d == Drawn::MarbleFloor;
}

}  // namespace

// An empty accent string means none, so the pointer itself must never be null.
bool hasAccent(int figurine) {
    return figurineLook(figurine).accent[0] != '\0';
}

void drawAccent(cairo_t* cr, int figurine, double cx, double cy, double size) {
    const FigurineLook& look = figurineLook(figurine);
    // Does nothing for a figurine without an accent, so callers need not ask hasAccent first.
    if (look.accent[0]) emoji(cr, look.accent, cx, cy, size);
}

void drawMotif(cairo_t* cr, int figurine, double cx, double cy, double size) {
    const FigurineLook& look = figurineLook(figurine);
    // Shapes that replace the emoji are finished here.
    if (look.drawn != Drawn::None && !isProp(look.drawn)) {
        drawnMotif(cr, look.drawn, cx, cy, size);
        return;
    }
    // The fireplace is a prop as well, so this test must come before the general one. Its emoji is
    // smaller and lower to fit the opening: at size 200 it is 84 in size, 24 below the centre.
    if (look.drawn == Drawn::Fireplace) {
        drawnMotif(cr, look.drawn, cx, cy, size);
        emoji(cr, look.emoji, cx, cy + size * 0.12, size * 0.42);
        return;
    }
    if (isProp(look.drawn)) {
        drawnMotif(cr, look.drawn, cx, cy, size);
        // Shifts are fractions of the size, and negative means up. At size 200 the emoji is drawn
        // at 160, raised by 12 on the rockers and by 20 on the other props, which leaves the prop
        // visible below it.
        double shift = look.drawn == Drawn::RockingChair ? -0.06 : -0.1;
        emoji(cr, look.emoji, cx, cy + size * shift, size * 0.8);
        return;
    }
    // Only looks without a drawn shape get here, and they show the emoji at full size.
    emoji(cr, look.emoji, cx, cy, size);
}

}  // namespace assetgen
