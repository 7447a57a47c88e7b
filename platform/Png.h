#pragma once
// PNG files through libpng: decoding sprites, encoding captures.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pt {

struct Picture {
    int width = 0, height = 0;
    int channels = 4;  // 4: RGBA, 3: RGB
    std::vector<uint8_t> pixels;  // rows top to bottom, no padding
};

// Files come from the player's override folder too: one larger than these caps
// is refused before anything is allocated for its pixels.
constexpr uint64_t kMaxPngFileBytes = uint64_t(32) << 20;
constexpr uint32_t kMaxPngSide = 8192;
constexpr uint64_t kMaxPngPixels = uint64_t(4096) * 4096;  // 64 MiB as RGBA

// What a file's header says, read without decoding its pixels.
struct PngHeader {
    int width = 0, height = 0;
    bool opaque = false;  // no alpha channel and no transparent colour
};
// None (and a reason) when the file is unreadable or over the caps.
std::optional<PngHeader> readPngHeader(const std::string& path, std::string* error = nullptr);

// Always RGBA; none (and a reason) when the file is unreadable or too large.
std::optional<Picture> decodePng(const std::string& path, std::string* error = nullptr);
// 8-bit RGB or RGBA; `level` is zlib's, 1 fast to 9 smallest (the asset set's choice).
bool encodePng(const Picture& picture, std::string& out, int level = 6);
bool writePng(const std::string& path, const Picture& picture);  // atomically

}  // namespace pt
