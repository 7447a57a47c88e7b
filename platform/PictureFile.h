#pragma once
// A picture file, PNG or WebP, told apart by its first bytes: its header read
// without its pixels, and its pixels decoded as RGBA.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pt {

struct Picture {
    int width = 0, height = 0;
    int channels = 4;             // 4: RGBA, 3: RGB
    std::vector<uint8_t> pixels;  // rows top to bottom, no padding
};

// Files come from the player's override folder too: one larger than these caps
// is refused before anything is allocated for its pixels.
constexpr uint64_t kMaxPictureFileBytes = uint64_t(32) << 20;
constexpr uint32_t kMaxPictureSide = 8192;
constexpr uint64_t kMaxPicturePixels = uint64_t(4096) * 4096;  // 64 MiB as RGBA

// Empty when a file of this size is within the caps, otherwise why not.
std::string overPictureFileCap(uint64_t fileBytes);
std::string overPictureSizeCap(uint64_t width, uint64_t height);

// What a file's header says, read without decoding its pixels.
struct PictureHeader {
    int width = 0, height = 0;
    bool opaque = false;  // no alpha channel and no transparent colour
};
// None (and a reason) when the file is unreadable or over the caps.
std::optional<PictureHeader> readPictureHeader(const std::string& path,
                                               std::string* error = nullptr);
// Always RGBA; none (and a reason) when the file is unreadable or too large.
std::optional<Picture> decodePicture(const std::string& path, std::string* error = nullptr);

}  // namespace pt
