#pragma once
// The soak: lives of the game one after another on one data folder, each played
// by the random player and ended by a SIGKILL or a quit, the phone's clock going
// on between them; the files checked after every life. Seeded: the same seed and
// hours play the same run.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/Session.h"

namespace soak {

struct SoakOptions {
    uint64_t seed = 1;
    double hours = 3;             // virtual hours: played and away, the clock's jumps not counted
    std::string work;             // kept; empty: a fresh temporary folder, removed after a pass
    std::string assets;           // the generated pictures and sounds
    std::string game;             // the game's executable
    plumtik::SceneBuilder build;  // empty: the game's own scene
    double stepSeconds = 30;  // a step answers within this, plus a share of the game time it plays
    bool damaged = false;     // a life in three starts on damaged files (Damage.h)
};

struct SoakFigures {
    long steps = 0, lives = 0, kills = 0, quits = 0, resets = 0, clockJumps = 0, purchases = 0,
         damaged = 0;
    double playedSeconds = 0, awaySeconds = 0, wallSeconds = 0;
    long peakKilobytes = 0;  // the most memory a game process held
};

// 0 when every invariant held to the end; otherwise 1, with the seed, what broke
// and the steps that led to it on `err`. Progress and the figures go to `out`.
int runSoak(const SoakOptions& options, SoakFigures& figures, std::ostream& out, std::ostream& err);

// The figures on one line.
std::string describe(const SoakOptions& options, const SoakFigures& figures);

}  // namespace soak
