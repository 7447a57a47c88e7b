#pragma once
// The busiest sample loops eight floats (four stereo frames) at a time, where the
// processor has AVX2 (found at run time on x86-64; elsewhere never, and the
// four-float loops of PlayerMix.cpp do all the work). Each sample gets the same
// operations in the same order as there, so the mix is the same to the bit.
#include <cstddef>
#include <cstdint>

#include "platform/audio/AudioEngineImpl.h"

namespace pt {

// The fraction of a fixed-point position, from its top 24 bits: as exact as a
// float gets, and a signed conversion, which is the fast one.
constexpr float kFraction = 1.0f / 16777216.0f;

// Whether the wide loops run: the processor has them and they are not turned off.
bool wideMixInUse();
// Off makes every frame go through the four-float loops (to compare the two).
void useWideMix(bool on);

// out += g * in for the first frames of `frames` in whole groups of four; returns
// the frames done. `channels` is the clip's, 1 or 2.
size_t addConstantWide(float* out, const int16_t* in, int channels, size_t frames, Sides g);

// out += the sum of g[j] * in[j] over `count` stereo clips, added in their order,
// for the first frames of `frames` in whole groups of four; returns the frames done.
size_t addSteadyWide(float* out, const int16_t* const* in, size_t count, const Sides* g,
                     size_t frames);

// The same for a pitched clip at a steady gain: frames from `pos` (32.32 fixed
// point, stepping by `rate`), each interpolated between its frame and the next,
// all of which must be inside the clip. Moves `pos` on by the frames done.
size_t addPitchedWide(float* out, const int16_t* d, int channels, size_t frames, uint64_t& pos,
                      uint64_t rate, Sides g);

}  // namespace pt
