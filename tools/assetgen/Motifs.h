#pragma once
// A figurine's motif: its emoji, or the studio's own drawing where no emoji
// fits, with its small accent. Drawn into a box of `size` centred on (cx, cy).
#include <cairo.h>

namespace assetgen {

void drawMotif(cairo_t* cr, int figurine, double cx, double cy, double size);
// The accent alone (a steam cloud, a bubble), for pictures that place it apart.
void drawAccent(cairo_t* cr, int figurine, double cx, double cy, double size);
bool hasAccent(int figurine);

}  // namespace assetgen
