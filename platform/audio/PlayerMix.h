#pragma once
// The sample loops: adds one player's next frames into a stereo buffer, with its
// gain gliding toward its group's level and its position following its pitch.
#include <cstddef>
#include <utility>

#include "platform/audio/AudioEngineImpl.h"

namespace pt {

// `level` is the gain of the player's group; the player ramps toward it (or to
// silence when muted or stopping) and goes inactive at the end of its clip or fade.
void mixPlayer(Player& p, float* out, size_t frames, float level);

// The start of mixPlayer: a new level (or a mute, or a stop) starts a glide.
void aimPlayer(Player& p, float level);
// Whether the player's next `frames` are a straight copy of a stereo clip at a
// steady gain that does not reach the clip's end. Most of a table's sounds are,
// most of the time, and such players are mixed several at once: each one's
// samples read once, the output read and written once for them all.
bool steadyPlayer(const Player& p, size_t frames);
constexpr size_t kSteadyAtOnce = 8;
// f.template operator()<N>() with N = count, 1 to kSteadyAtOnce: the loops over
// several clips are made for each count, so that each is unrolled.
template <size_t N = 1, class F>
decltype(auto) withCount(size_t count, F&& f) {
    if constexpr (N == kSteadyAtOnce)
        return f.template operator()<N>();
    else if (count == N)
        return f.template operator()<N>();
    else
        return withCount<N + 1>(count, std::forward<F>(f));
}
// Adds the next `frames` of `count` (at most kSteadyAtOnce) steady players, aimed
// already, and moves them on.
void mixSteady(Player* const* players, size_t count, float* out, size_t frames);

}  // namespace pt
