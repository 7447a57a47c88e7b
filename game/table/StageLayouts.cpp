/*
 * Turns a stage code into a row index of kStagePlaces and copies that row's six positions as
 * floats; a wrong length, kind or number yields no layout.
 */
#include "table/StageLayouts.h"

#include "state/ItemCode.h"
#include "table/StagePlaces.h"

std::optional<PlaceLayout> stageLayout(std::string_view stageCode) {
    // Exactly the thirteen codes: "B5" or "B005" are not stages.
    if (stageCode.size() != 3 || itemKind(stageCode) != kStage) return std::nullopt;
    std::optional<int> n = itemNumber(stageCode);
    if (!n || *n > 12) return std::nullopt;
    PlaceLayout layout;
    for (size_t i = 0; i < layout.size(); ++i) {
        const StagePlace& p = kStagePlaces[size_t(*n)][i];
        layout[i] = {float(p.x), float(p.y)};
    }
    return layout;
}
