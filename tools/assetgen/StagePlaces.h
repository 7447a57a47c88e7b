#pragma once
// Where the table stands the six figurines on each stage, and the rule that a
// stage's decorations stay out from under them: a figurine covers a square of
// 300 units around its place, its base at the bottom of the square, so a prop
// there would be hidden or look as if the figurine stood on it.
//
// The places are the table's own (game/table/StageLayouts.cpp); test_assets
// checks that the two agree. They are copied rather than linked so that a
// change in the game does not make the build draw every asset again.
#include <array>

namespace assetgen {

// Layout units: x right, y up, from the picture's centre; one unit is one
// pixel of the 1080 x 1920 stage.
struct Place {
    int x, y;
};

// clang-format off
inline constexpr std::array<std::array<Place, 6>, 13> kStagePlaces = {{
    {{{-375, 125}, {0, 125}, {375, 125}, {-375, -300}, {0, -300}, {375, -300}}},
    {{{-375, 240}, {-64, 534}, {16, 151}, {-353, -251}, {54, -300}, {395, -73}}},
    {{{-394, 292}, {-41, 670}, {-14, 188}, {-299, -249}, {340, -291}, {414, 158}}},
    {{{-394, 292}, {281, 554}, {-20, 193}, {-341, -264}, {409, 111}, {131, -259}}},
    {{{0, 535}, {-290, 149}, {283, 149}, {-395, -270}, {0, -170}, {395, -270}}},
    {{{353, 561}, {-253, 525}, {38, 205}, {-351, 82}, {-75, -305}, {386, -40}}},
    {{{-310, 420}, {120, 788}, {419, 567}, {135, 204}, {-237, -78}, {293, -263}}},
    {{{-346, 121}, {0, 109}, {346, 151}, {-388, -293}, {0, -332}, {388, -280}}},
    {{{231, 538}, {-373, 485}, {-316, 46}, {60, 144}, {24, -338}, {406, -91}}},
    {{{-423, 508}, {157, 554}, {-413, 44}, {412, 190}, {133, 65}, {364, -342}}},
    {{{20, 440}, {-396, 350}, {396, 350}, {-379, -264}, {0, -343}, {416, -208}}},
    {{{122, 546}, {-150, 301}, {421, 143}, {-407, -32}, {-205, -369}, {389, -382}}},
    {{{-388, 481}, {363, 229}, {-138, 93}, {-402, -153}, {-9, -386}, {364, -304}}},
}};
// clang-format on

inline constexpr double kFigurineSquare = 300;

// Throws std::logic_error, naming the stage and the place, when the box
// (left, top, width, height in picture pixels, y down) reaches into the square
// of one of stage `number`'s figurines. Touching its edge is fine.
void keepClear(int number, double x, double y, double w, double h);

}  // namespace assetgen
