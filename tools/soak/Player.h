#pragma once
// A restless player: taps a control it can reach, drags a slider, scrolls a
// list, waits a while or moves the phone's clock. It reads what the scene shows
// now, so it plays every page the game has without a list of them.
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/Scene.h"

namespace soak {

enum class Gesture { Tap, Drag, Scroll };
struct Control {
    pt::Object* object;
    Gesture gesture;
};

// Every control a finger could use now: active, taking taps, the topmost at its
// centre (where a script's gesture lands), and addressed by its own path.
std::vector<Control> reachableControls(pt::Scene& scene);

// A control bound to the data reset: the player takes it only now and then, and
// the soak begins new baselines after it.
bool resetsData(const pt::Object& control);

class Player {
public:
    explicit Player(uint64_t seed) : random_(seed) {}
    // The next step as script lines, each ending in a newline: a gesture and the
    // moment after it, a wait, or a move of the clock.
    std::string next(pt::Scene& scene);

private:
    std::string gesture(const Control& control);
    std::string pause();
    std::string clockJump();
    double between(double lo, double hi) { return random_.range(float(lo), float(hi)); }

    pt::Random random_;
};

}  // namespace soak
