#pragma once
// The index of an asset set that arrives in batches (a browser page): one line a
// file, "NAME.EXT", and for a picture "NAME.EXT WIDTH HEIGHT OPAQUE" and, for an
// opaque one, its mean colour as RRGGBB, so that a scene can be laid out before
// the pictures are there, and an opaque one stands in as its colour meanwhile.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/PictureFile.h"

namespace pt {

struct IndexedPicture {
    PictureHeader header;
    uint8_t colour[3] = {0, 0, 0};  // the mean of an opaque picture's pixels
};
// By file name; a picture's header and colour, none for another file.
using AssetIndex = std::map<std::string, std::optional<IndexedPicture>, std::less<>>;

// The index of every file in `dir` (its pictures read); false (and a reason) when
// the folder or one of its pictures cannot be read.
bool indexAssets(const std::string& dir, std::string& text, std::string* error = nullptr);
// An index's text as read back; lines that do not parse are left out.
AssetIndex parseAssetIndex(const std::string& text);

}  // namespace pt
