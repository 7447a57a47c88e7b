#pragma once
// Where each stage puts the six figurine places, in layout units (x right, y
// up) of the table's own space. The basic stage "B00" is two rows of three,
// places 1 to 3 above.
#include <array>
#include <optional>
#include <string_view>

#include "platform/Math.h"

using PlaceLayout = std::array<pt::Vec2, 6>;

// The layout of stage "B00" to "B12"; none for any other code.
std::optional<PlaceLayout> stageLayout(std::string_view stageCode);
