#pragma once
// Every sound of the game, by kind. Each returns the drawn sound and, for a
// loop, its length (the tail past it is folded back onto the start).
#include <string>

#include "tools/assetgen/Dsp.h"

namespace assetgen {

struct Take {
    Sound sound;
    int loopFrames = 0;
};

Take ambience(int stage);                   // 1 to 12
Take music(int number, int mix);            // 0 to 12; mix 1 full (pages), 2 soft (table)
Take figurineSound(int number, int which);  // which: 1 (cp1) or 2 (cp2)
Take effect(const std::string& name);
Take dial(int k);  // 1 to 5
Take toyPop(int toy, int k);
Take advertJingle(int number);  // 1 to pt::kAdCreativeCount

}  // namespace assetgen
