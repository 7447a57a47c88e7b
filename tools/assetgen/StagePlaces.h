#pragma once
// Where the table stands the six figurines on each stage, and the rule that a
// stage's decorations stay out from under them: a figurine covers a square of
// 300 units around its place, its base at the bottom of the square, so a prop
// there would be hidden or look as if the figurine stood on it.
//
// The places are the table's own one table (game/table/StagePlaces.h), a
// header of plain numbers, so the generator only changes when they do.
#include "game/table/StagePlaces.h"

namespace assetgen {

inline constexpr double kFigurineSquare = 300;

// Throws std::logic_error, naming the stage and the place, when the box
// (left, top, width, height in picture pixels, y down) reaches into the square
// of one of stage `number`'s figurines. Touching its edge is fine.
void keepClear(int number, double x, double y, double w, double h);

}  // namespace assetgen
