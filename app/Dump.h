#pragma once
// The whole state of a run as one JSON object: game time, the saved record as
// the save file holds it, the preferences, the log so far, every object
// depth-first, the control the keyboard's focus is on, the mixer levels and the
// audio channels.
#include <nlohmann/json.hpp>

namespace pt {
class Scene;
}

namespace plumtik {

nlohmann::ordered_json dumpState(pt::Scene& scene);

}  // namespace plumtik
