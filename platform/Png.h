#pragma once
// PNG files through libpng: decoding sprites, encoding captures.
#include <optional>
#include <string>

#include "platform/PictureFile.h"

namespace pt {

// None (and a reason) when the file is unreadable or over the caps.
std::optional<PictureHeader> readPngHeader(const std::string& path, std::string* error = nullptr);

// Always RGBA; none (and a reason) when the file is unreadable or too large.
std::optional<Picture> decodePng(const std::string& path, std::string* error = nullptr);
// 8-bit RGB or RGBA; `level` is zlib's, 1 fast to 9 smallest (the asset set's choice).
bool encodePng(const Picture& picture, std::string& out, int level = 6);
bool writePng(const std::string& path, const Picture& picture);  // atomically

}  // namespace pt
