/*
 * Looks up a stage's six places by its code, and turns a place's x into a pan measured against the
 * widest x of all stages.
 */
#include "table/StageLayouts.h"

#include <algorithm>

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

namespace {
constexpr float kOuterPan = 0.6f;

// Starting at 1 keeps placePan from dividing by zero. If the result is 200, an x of -100 pans to
// -0.3.
constexpr int outermostX() {
    int x = 1;
    for (const auto& stage : kStagePlaces)
        for (const StagePlace& p : stage) x = std::max(x, p.x < 0 ? -p.x : p.x);
    return x;
}
}  // namespace

float placePan(float x) {
    return kOuterPan * std::clamp(x / float(outermostX()), -1.0f, 1.0f);
}
