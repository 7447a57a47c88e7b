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

std::optional<Picture> decodePng(const std::string& path);  // always RGBA
bool encodePng(const Picture& picture, std::string& out);  // 8-bit RGB or RGBA
bool writePng(const std::string& path, const Picture& picture);  // atomically

}  // namespace pt
