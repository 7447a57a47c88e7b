#pragma once
// The six figurine places of a stage as positions of the table's own space
// (the table itself is in StagePlaces.h).
#include <array>
#include <optional>
#include <string_view>

#include "platform/Math.h"

using PlaceLayout = std::array<pt::Vec2, 6>;

// The layout of stage "B00" to "B12"; none for any other code.
std::optional<PlaceLayout> stageLayout(std::string_view stageCode);

// Where the figurine of a place at `x` is heard between the speakers (-1 left
// to 1 right): gently, the outermost places of any stage at 60 % to their side.
float placePan(float x);
