#include "platform/Png.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/Storage.h"

namespace pt {

namespace {
std::optional<Picture> fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}
}  // namespace

std::optional<Picture> decodePng(const std::string& path, std::string* error) {
    std::error_code failed;
    const uintmax_t fileBytes = std::filesystem::file_size(path, failed);
    if (failed) return fail(error, "cannot open " + path);
    if (fileBytes > kMaxPngFileBytes)
        return fail(error, "file of " + std::to_string(fileBytes) + " bytes is over the cap");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return fail(error, image.message);
    if (image.width > kMaxPngSide || image.height > kMaxPngSide ||
        uint64_t(image.width) * image.height > kMaxPngPixels) {
        png_image_free(&image);
        return fail(error, "picture of " + std::to_string(image.width) + " x " +
                               std::to_string(image.height) + " is over the cap");
    }
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.channels = 4;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        return fail(error, why);
    }
    return picture;
}

bool encodePng(const Picture& picture, std::string& out) {
    if (picture.width <= 0 || picture.height <= 0 ||
        (picture.channels != 3 && picture.channels != 4) ||
        picture.pixels.size() < size_t(picture.width) * picture.height * picture.channels)
        return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    // An opaque picture keeps no alpha channel: a quarter fewer bytes to compress.
    const size_t pixels = size_t(picture.width) * size_t(picture.height);
    bool opaque = picture.channels == 3;
    std::vector<uint8_t> rgb;
    if (picture.channels == 4) {
        opaque = true;
        for (size_t i = 0; i < pixels && opaque; ++i) opaque = picture.pixels[4 * i + 3] == 255;
        if (opaque) {
            rgb.resize(pixels * 3);
            for (size_t i = 0; i < pixels; ++i) std::memcpy(&rgb[3 * i], &picture.pixels[4 * i], 3);
        }
    }
    const uint8_t* data = rgb.empty() ? picture.pixels.data() : rgb.data();
    image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, data, 0, nullptr))
        return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, data, 0, nullptr))
        return false;
    out.resize(size);
    return true;
}

bool writePng(const std::string& path, const Picture& picture) {
    std::string bytes;
    return encodePng(picture, bytes) && writeFileAtomic(path, bytes);
}

}  // namespace pt
