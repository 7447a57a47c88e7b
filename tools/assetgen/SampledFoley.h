#pragma once
// Sounds taken from the SoundFont where a recording beats synthesis: its
// sound-effect programs (the sea shore, a bird's tweet, a telephone's bell)
// and the drum kit's wood blocks and jingle bells.
#include "tools/assetgen/SoundFont.h"

namespace assetgen {

namespace gmfx {
constexpr Program kSeaShore{0, 122}, kBirdTweet{0, 123}, kTelephone{0, 124}, kKit{128, 0};
constexpr int kHighWoodBlock = 76, kLowWoodBlock = 77, kJingleBell = 83;
}  // namespace gmfx

// One note of `program` held for `hold` seconds, with its release, both
// sides mixed to one voice.
Mono sampled(Program program, int key, double hold, double velocity);

// `program` held on and on as a seamless loop of `seconds`: a stretch from
// past its onset, its end crossfaded (equal power) into its start.
Sound sampledBed(Program program, int key, double seconds, double velocity);

}  // namespace assetgen
