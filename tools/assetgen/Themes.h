#pragma once
// What each item looks like: the packs' theme colours, the figurines' motifs
// and the names printed on pictures.
#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Pack 0 is the starter set (the basic stage and the welcome music).
struct PackTheme {
    const char* title;  // English pack title
    double hue;         // the pack's colour, shared by stage, pack, tiles and cards
    double saturation;
    const char* motif;  // an emoji that stands for the pack
    Color base() const { return hsl(hue, saturation, 0.78); }
    Color deep() const { return hsl(hue, saturation * 0.8, 0.52); }
    Color pale() const { return hsl(hue, saturation, 0.92); }
    Color ink() const { return hsl(hue, saturation * 0.6, 0.28); }
};
const PackTheme& packTheme(int pack);  // 0 to 12
int packOfFigurine(int number);        // 1 to 12

// Motifs the studio draws itself where no emoji fits.
enum class Drawn {
    None,
    WashingMachine,
    Blackboard,
    ElectricFan,
    Hose,
    Nachos,
    PopcornMachine,
    MarbleFloor,
    CoffeeMachine,
    Puddle,
    MudPuddle,
    RockingChair,
    Fireplace,
    Firework,
};

struct FigurineLook {
    const char* emoji;   // main motif (may be empty when drawn)
    const char* accent;  // a small second motif, or empty
    Drawn drawn;
};
const FigurineLook& figurineLook(int number);  // 1 to 72

// The emoji on a music's cover.
const char* musicMotif(int number);

std::string twoDigits(int n);

// The ground of a 300 x 300 collection tile: a soft shadow under a rounded square
// in the pack's colour, pale at the top.
void tileGround(cairo_t* cr, const PackTheme& theme);

}  // namespace assetgen
