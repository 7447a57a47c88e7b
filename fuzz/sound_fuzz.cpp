// Feeds any bytes to the two sound decoders, as a file dropped into the override
// folder would: each gives a clip within the caps with every sample finite, or
// refuses it with a reason.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/audio/Clip.h"
#include "platform/audio/Vorbis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    for (auto decode : {pt::decodeWav, pt::decodeVorbis}) {
        std::string error;
        auto clip = decode(bytes, size, &error);
        if (!clip) {
            if (error.empty()) std::abort();
            continue;
        }
        if (clip->frames() > pt::kMaxClipFrames) std::abort();
        for (float s : clip->stereo())
            if (!std::isfinite(s)) std::abort();
    }
    return 0;
}
