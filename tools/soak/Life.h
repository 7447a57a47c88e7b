#pragma once
// One life of the game in the soak: from a start on the data folder to a kill or
// a quit, played by the random player in a process of its own. It checks what can
// only be seen from inside (every version of the save as it is written, the record
// in memory, the coin counter) and tells the soak, one line at a time, what it does.
#include <cstdint>
#include <string>

#include "Invariants.h"
#include "app/Session.h"

namespace soak {

// How a life ends, after its last step has begun.
enum class LifeEnd {
    KillAfterGesture,  // SIGKILL the moment the last step's gesture has been handled
    KillInWait,        // SIGKILL part of the way into the last step's wait
    KillAtWrite,       // SIGKILL at the next save, its new bytes flushed but not yet in place
    KillAtReplace,     // SIGKILL at the next save, just after it took the file's place
    Quit,              // the game quits the way the script's quit does
};

struct LifePlan {
    long firstStep = 0;  // the run's number of this life's first step
    int steps = 0;       // the player's steps; the last one ends the life
    LifeEnd end = LifeEnd::Quit;
    double endFraction = 0.5;  // KillInWait: how far into the last wait
    double playSeconds =
        0;  // above 0: the life also ends, with a quit, once it has played this long
    bool drawSteps =
        false;  // each step's frame drawn, as a window shows it (headless draws only a shot)
    uint64_t seed = 0;       // the player's and the game's
    int64_t clockStart = 0;  // the local clock at the start, in ticks
    Marks marks;             // of the save file as the life starts
};

struct LifeSetup {
    std::string data, cache, pictures, music;
    std::string assets;  // the generated pictures and sounds
    std::string game;    // the game's executable, for the work it does in a process of its own
    plumtik::SceneBuilder build;  // the game's scene (tests give one with a fault of its own)
};

// The lines a life writes to the soak, one per event:
//   step N SECONDS      step N begins; SECONDS of game time it is to play
//   line TEXT           one script line of that step
//   writing HASH PATH   a file's new version (HASH of its bytes) is written beside it
//   saved HASH PATH     ... and has taken its place
//   purchase            a pack was bought
//   reset               the data reset's control was tapped
//   fail TEXT           an invariant broke: TEXT says which
//   end TICKS PLAYED KB the life ends now: the local clock, the seconds played and
//                       the most memory the game held, in kilobytes
// Plays the life in this process; never returns. Exits 0 after a quit, 3 after a
// broken invariant, 4 when the game could not start; a planned kill is a SIGKILL.
[[noreturn]] void playLife(const LifePlan& plan, const LifeSetup& setup, int reportFd);

// The hash a life reports for a file's bytes.
uint64_t bytesHash(const std::string& bytes);

}  // namespace soak
