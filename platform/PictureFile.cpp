#include "platform/PictureFile.h"

#include <cstring>
#include <fstream>

#include "platform/Png.h"
#include "platform/Webp.h"

namespace pt {

std::string overPictureFileCap(uint64_t fileBytes) {
    if (fileBytes <= kMaxPictureFileBytes) return {};
    return "file of " + std::to_string(fileBytes) + " bytes is over the cap";
}

std::string overPictureSizeCap(uint64_t width, uint64_t height) {
    if (width <= kMaxPictureSide && height <= kMaxPictureSide &&
        width * height <= kMaxPicturePixels)
        return {};
    return "picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " is over the cap";
}

namespace {
// A WebP file is a RIFF container of the "WEBP" form; anything else goes to libpng,
// which names what is wrong with it.
bool isWebp(const std::string& path) {
    char head[12] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(head, sizeof head) && std::memcmp(head, "RIFF", 4) == 0 &&
           std::memcmp(head + 8, "WEBP", 4) == 0;
}
}  // namespace

std::optional<PictureHeader> readPictureHeader(const std::string& path, std::string* error) {
    return isWebp(path) ? readWebpHeader(path, error) : readPngHeader(path, error);
}

std::optional<Picture> decodePicture(const std::string& path, std::string* error) {
    return isWebp(path) ? decodeWebp(path, error) : decodePng(path, error);
}

}  // namespace pt
