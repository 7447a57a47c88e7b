#include "platform/Png.h"

#include <png.h>

#include <cstring>

#include "platform/Storage.h"

namespace pt {

std::optional<Picture> decodePng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.channels = 4;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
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
    image.format = picture.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, picture.pixels.data(), 0, nullptr))
        return false;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr))
        return false;
    out.resize(size);
    return true;
}

bool writePng(const std::string& path, const Picture& picture) {
    std::string bytes;
    return encodePng(picture, bytes) && writeFileAtomic(path, bytes);
}

}  // namespace pt
