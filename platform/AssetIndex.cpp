/*
 * Writes a folder's files out as a text index and reads such text back into a map. indexAssets
 * lists the regular files, sorts their names and reads each picture's header, decoding the pixels
 * only when the header says opaque. parseAssetIndex takes the lines apart again and skips the ones
 * it cannot use. Both sides ask isPicture whether fields follow a name, so writer and reader must
 * keep agreeing on it.
 */
#include "platform/AssetIndex.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace pt {

namespace {
// The match is case-sensitive: "a.PNG" counts as another file and gets a line with its name alone.
bool isPicture(const std::string& name) {
    const std::string extension = std::filesystem::path(name).extension().string();
    return extension == ".webp" || extension == ".png";
}
}  // namespace

bool indexAssets(const std::string& dir, std::string& text, std::string* error) {
    std::error_code failed;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, failed))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    if (failed) {
        if (error) *error = "cannot read " + dir;
        return false;
    }
    std::sort(names.begin(), names.end());  // the same set, the same index
    std::ostringstream out;
    for (const std::string& name : names) {
        out << name;
        if (isPicture(name)) {
            const std::string path = dir + "/" + name;
            auto header = readPictureHeader(path, error);
            if (!header) return false;
            out << ' ' << header->width << ' ' << header->height << ' ' << (header->opaque ? 1 : 0);
            if (header->opaque) {
                auto picture = decodePicture(path, error);
                if (!picture) return false;
                // Summed over red, green and blue with alpha left out; two pixels with red 255 and
                // 0 average to 127, written 7f.
                uint64_t sum[3] = {0, 0, 0};
                for (size_t i = 0; i + 3 < picture->pixels.size(); i += 4)
                    for (size_t c = 0; c < 3; ++c) sum[c] += picture->pixels[i + c];
                // At least 1, so a picture without pixels does not divide by zero.
                const uint64_t n = std::max<uint64_t>(1, picture->pixels.size() / 4);
                char colour[8];
                std::snprintf(colour, sizeof colour, "%02x%02x%02x", unsigned(sum[0] / n),
                              unsigned(sum[1] / n), unsigned(sum[2] / n));
                out << ' ' << colour;
            }
        }
        out << '\n';
    }
    // Set only here, so a run that returns false leaves the caller's text as it was.
    text = out.str();
    return true;
}

AssetIndex parseAssetIndex(const std::string& text) {
    AssetIndex index;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name)) continue;
        if (!isPicture(name)) {
            index[name] = std::nullopt;
            continue;
        }
        IndexedPicture picture;
        PictureHeader& header = picture.header;
        int opaque = 0;
        if (!(fields >> header.width >> header.height >> opaque) || header.width <= 0 ||
            header.height <= 0 ||
            !overPictureSizeCap(uint64_t(header.width), uint64_t(header.height)).empty())
            continue;
        header.opaque = opaque == 1;
        std::string colour;
        unsigned rgb = 0;
        // An opaque picture needs a colour of exactly six characters or its line is dropped;
        // "ff8000" becomes 255, 128, 0.
        if (header.opaque && !(fields >> colour && colour.size() == 6 &&
                               std::sscanf(colour.c_str(), "%6x", &rgb) == 1))
            continue;
        picture.colour[0] = uint8_t(rgb >> 16);
        picture.colour[1] = uint8_t(rgb >> 8);
        picture.colour[2] = uint8_t(rgb);
        index[name] = picture;
    }
    return index;
}

}  // namespace pt
