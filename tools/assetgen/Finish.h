#pragma once
// Turns a drawn sound into the file the game loads: loops folded seamless,
// loudness set to its class, peaks kept under the ceiling, stored as Ogg Vorbis.
#include <string>

#include "tools/assetgen/Dsp.h"

namespace assetgen {

// `loopFrames` is the loop's length for a looping class (the tail past it is
// folded back onto the start); one-shots pass 0 and lose their silent tail.
std::string finishSound(Sound sound, SoundClass cls, int loopFrames);

// Ogg Vorbis, 48 kHz, stereo, at libvorbis's VBR `quality` (-0.1 to 1.0).
std::string encodeSound(const Sound& sound, float quality);

}  // namespace assetgen
