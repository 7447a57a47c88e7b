#pragma once
// Damaged files for the soak to start a life on: what a crash of another program, a
// full disk, a careless hand or a hostile one may leave in the data folder. The game
// must start on each, keep every invariant and never write through what it did not
// make.
#include <string>

namespace soak {

struct DamagePaths {
    std::string save, data, victim;  // the save file, the data folder, a file of the soak's own
};

struct Damage {
    std::string what;          // for a person: which file, made into what
    bool newGame = false;      // the save can no longer be read: the game starts afresh
    bool savePlanted = false;  // the save's name is a link to the victim, whose bytes must stay
};

// How many cases there are; `which` picks one (0 .. count - 1).
int damageCases();
Damage damageFiles(int which, const DamagePaths& paths);

}  // namespace soak
