/*
 * Reads PNG files through libpng's simplified API and compresses pictures to PNG bytes through its
 * row-writing API. Both readers go through Reader::open, which checks the caps before pixel memory
 * is taken; readPngHeader stops there, while decodePng goes on to the pixels. Writing runs from
 * writePng through encodePng, which picks RGB or RGBA, to compressRows, which appends to a string.
 * The file is written only once that string is complete.
 */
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

// libpng's reader over a file that is within the caps, its header read; freed on
// every way out, the pixels' allocation failing included.
struct Reader {
    png_image image;
    Reader() {
        std::memset(&image, 0, sizeof image);
        // libpng checks this field and refuses an image whose version is not set.
        image.version = PNG_IMAGE_VERSION;
    }
    ~Reader() { png_image_free(&image); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // An empty `why` means no objection so far, so the first failure skips the later checks and is
    // the reason reported. The size on disk is tested before libpng opens the file, the dimensions
    // once its header is read.
    bool open(const std::string& path, std::string* error) {
        std::error_code failed;
        const uintmax_t fileBytes = std::filesystem::file_size(path, failed);
        std::string why = failed ? "cannot open " + path : overPictureFileCap(fileBytes);
        if (why.empty() && !png_image_begin_read_from_file(&image, path.c_str()))
            why = image.message;
        if (why.empty()) why = overPictureSizeCap(image.width, image.height);
        if (why.empty()) return true;
        if (error) *error = std::move(why);
        return false;
    }
    // Tells about the file only until decodePng overwrites the format with the one it wants.
    bool opaque() const { return (image.format & PNG_FORMAT_FLAG_ALPHA) == 0; }
};
}  // namespace

std::optional<Picture> decodePng(const std::string& path, std::string* error) {
    Reader reader;
    if (!reader.open(path, error)) return std::nullopt;
    png_image& image = reader.image;
    // Asks libpng to convert whatever the file holds. It must come before PNG_IMAGE_SIZE, which
    // works out the buffer from this format: 10 by 5 pixels take 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.channels = 4;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        return fail(error, image.message);
    return picture;
}

std::optional<PictureHeader> readPngHeader(const std::string& path, std::string* error) {
    Reader reader;
    if (!reader.open(path, error)) return std::nullopt;
    return PictureHeader{int(reader.image.width), int(reader.image.height), reader.opaque()};
}

namespace {
void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

// Rows are handed over whole, so no object with a destructor lives across the longjmp.
bool compressRows(png_structp png, png_infop info, const Picture& picture, const uint8_t* data,
                  int channels, int level, std::string& out) {
    // An error inside libpng jumps back here with a nonzero value, so any failing call below ends
    // as false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendToString, nullptr);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t stride = size_t(picture.width) * size_t(channels);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, const_cast<png_bytep>(data + size_t(y) * stride));
    png_write_end(png, nullptr);
    return true;
}
}  // namespace

bool encodePng(const Picture& picture, std::string& out, int level) {
    if (picture.width <= 0 || picture.height <= 0 ||
        (picture.channels != 3 && picture.channels != 4) ||
        picture.pixels.size() < size_t(picture.width) * picture.height * picture.channels)
        return false;
    // An opaque picture keeps no alpha channel: a quarter fewer bytes to compress.
    const size_t pixels = size_t(picture.width) * size_t(picture.height);
    bool opaque = picture.channels == 3;
    std::vector<uint8_t> rgb;
    if (picture.channels == 4) {
        opaque = true;
        // Stops at the first pixel whose alpha is not 255; that one pixel keeps the channel for
        // the whole picture.
        for (size_t i = 0; i < pixels && opaque; ++i) opaque = picture.pixels[4 * i + 3] == 255;
        if (opaque) {
            rgb.resize(pixels * 3);
            // Drops each fourth byte: pixel 1 moves from bytes 4 to 6 to bytes 3 to 5.
            for (size_t i = 0; i < pixels; ++i) std::memcpy(&rgb[3 * i], &picture.pixels[4 * i], 3);
        }
    }
    const uint8_t* data = rgb.empty() ? picture.pixels.data() : rgb.data();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    out.clear();
    // A null info skips the compression, and the destroy call below still frees the writer.
    const bool written = info && compressRows(png, info, picture, data, opaque ? 3 : 4, level, out);
    png_destroy_write_struct(&png, &info);
    // A failure midway leaves part of a PNG in the string; the caller gets none of it.
    if (!written) out.clear();
    return written;
}

bool writePng(const std::string& path, const Picture& picture) {
    std::string bytes;
    return encodePng(picture, bytes) && writeFileAtomic(path, bytes);
}

}  // namespace pt
