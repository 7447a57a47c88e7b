#pragma once
// Ogg Vorbis encoding of the mixer's stereo, for the generated sounds.
#include <cstddef>
#include <string>

namespace pt {

// The whole sound as one stream. quality: libvorbis's VBR quality, -0.1 (smallest) to 1.0
// (best); empty when the encoder could not be set up.
std::string encodeVorbis(const float* interleaved, size_t frames, float quality = 0.4f,
                         int serial = 1);

}  // namespace pt
