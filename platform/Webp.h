#pragma once
// WebP files through libwebp: the generated set's pictures, a few times smaller
// than PNG. Decoding uses the simple API alone, which every libwebp build has.
#include <optional>
#include <string>

#include "platform/PictureFile.h"

namespace pt {

// None (and a reason) when the file is unreadable or over the caps.
std::optional<PictureHeader> readWebpHeader(const std::string& path, std::string* error = nullptr);
// Always RGBA; none (and a reason) when the file is unreadable or too large.
std::optional<Picture> decodeWebp(const std::string& path, std::string* error = nullptr);

struct WebpCoding {
    bool lossless = true;
    // Lossy: the quality, 0 to 100. Lossless: the effort, 0 fastest to 100 smallest.
    float quality = 75;
    int method = 4;  // 0 fastest to 6 smallest
};
// 8-bit RGB or RGBA. An opaque picture stores no alpha; a lossy one with alpha
// keeps its alpha lossless, and its colour sharp at edges (libwebp's sharp YUV).
// The same pixels and coding give the same bytes.
bool encodeWebp(const Picture& picture, std::string& out, const WebpCoding& coding);

}  // namespace pt
