#pragma once
// The sample loops: adds one player's next frames into a stereo buffer, with its
// gain gliding toward its group's level and its position following its pitch.
#include <cstddef>

#include "platform/audio/AudioEngineImpl.h"

namespace pt {

// `level` is the gain of the player's group; the player ramps toward it (or to
// silence when muted or stopping) and goes inactive at the end of its clip or fade.
void mixPlayer(Player& p, float* out, size_t frames, float level);

}  // namespace pt
