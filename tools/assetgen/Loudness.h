#pragma once
// Loudness by EBU R128 (libebur128), and the limiter that keeps a sound's true
// peaks under the ceiling once it is set to its loudness.
#include "tools/assetgen/Dsp.h"

namespace assetgen {

// The integrated loudness in LUFS. A sound shorter than one 400 ms block has
// none: the RMS level of its loudest 100 ms on the same scale stands in (a
// full-scale square wave in both channels reads -0.7).
double loudness(const Sound& s);
// The highest true (inter-sample) peak of either channel, in dBTP.
double truePeakDb(const Sound& s);

// Sets the sound to `targetLufs` with its true peak at or below `ceilingDb`:
// a gain, and where peaks stick out, a look-ahead limiter that turns them
// down over a millisecond or two. A loop is limited around its seam, so it stays
// seamless.
void normalise(Sound& s, double targetLufs, double ceilingDb, bool loop);

}  // namespace assetgen
