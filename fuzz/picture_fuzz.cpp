// Feeds any bytes to the picture decoders, as a file dropped into the override
// folder would: the header and the pixels agree (the same size, within the caps,
// an opaque header only over opaque pixels), or the file is refused with a reason.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/PictureFile.h"

namespace {
// The decoders read files: each input is written to one of this process's own.
const std::string& scratchFile() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/fuzz-picture-" +
               std::to_string(getpid());
    }();
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string& path = scratchFile();
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (std::fwrite(bytes, 1, size, out) != size || std::fclose(out) != 0) std::abort();

    std::string headerError, pixelsError;
    auto header = pt::readPictureHeader(path, &headerError);
    auto picture = pt::decodePicture(path, &pixelsError);
    if (!header && headerError.empty()) std::abort();
    if (!picture && pixelsError.empty()) std::abort();
    if (!picture) return 0;
    // What decodes has a header, the same one.
    if (!header || header->width != picture->width || header->height != picture->height)
        std::abort();
    if (picture->channels != 4 || !pt::overPictureSizeCap(picture->width, picture->height).empty())
        std::abort();
    if (picture->pixels.size() != size_t(picture->width) * size_t(picture->height) * 4)
        std::abort();
    if (header->opaque)
        for (size_t i = 3; i < picture->pixels.size(); i += 4)
            if (picture->pixels[i] != 255) std::abort();
    return 0;
}
