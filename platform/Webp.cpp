#include "platform/Webp.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <filesystem>
#include <fstream>

namespace pt {

namespace {
// The start of a file, or all of it (`bytes` 0), within the file cap.
std::optional<std::string> readWithinCap(const std::string& path, size_t bytes,
                                         std::string* error) {
    std::error_code failed;
    const uintmax_t fileBytes = std::filesystem::file_size(path, failed);
    std::string why = failed ? "cannot open " + path : overPictureFileCap(fileBytes);
    std::string data(bytes == 0 || bytes > fileBytes ? size_t(fileBytes) : bytes, '\0');
    std::ifstream in(path, std::ios::binary);
    if (why.empty() && !in.read(data.data(), std::streamsize(data.size())))
        why = "cannot read " + path;
    if (why.empty()) return data;
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::optional<PictureHeader> headerOf(const std::string& data, std::string* error) {
    WebPBitstreamFeatures features;
    std::string why;
    if (WebPGetFeatures(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &features) !=
        VP8_STATUS_OK)
        why = "not a WebP picture";
    else if (features.has_animation)
        why = "an animated WebP";
    else
        why = overPictureSizeCap(uint64_t(features.width), uint64_t(features.height));
    if (why.empty()) return PictureHeader{features.width, features.height, !features.has_alpha};
    if (error) *error = std::move(why);
    return std::nullopt;
}
}  // namespace

// The header sits in the first few dozen bytes; a file that holds more chunks
// before it is read whole.
std::optional<PictureHeader> readWebpHeader(const std::string& path, std::string* error) {
    auto start = readWithinCap(path, 64, error);
    if (!start) return std::nullopt;
    if (auto header = headerOf(*start, nullptr)) return header;
    auto whole = readWithinCap(path, 0, error);
    return whole ? headerOf(*whole, error) : std::nullopt;
}

std::optional<Picture> decodeWebp(const std::string& path, std::string* error) {
    auto data = readWithinCap(path, 0, error);
    if (!data) return std::nullopt;
    auto header = headerOf(*data, error);
    if (!header) return std::nullopt;
    Picture picture{header->width, header->height, 4, {}};
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height) * 4);
    const int stride = picture.width * 4;
    if (!WebPDecodeRGBAInto(reinterpret_cast<const uint8_t*>(data->data()), data->size(),
                            picture.pixels.data(), picture.pixels.size(), stride)) {
        if (error) *error = "damaged WebP picture";
        return std::nullopt;
    }
    // A lossless file's alpha flag is only a hint, and its pixels may carry alpha
    // all the same: the header's word holds, since the renderer draws nothing
    // under a picture that it calls opaque.
    if (header->opaque)
        for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    return picture;
}

namespace {
int appendToString(const uint8_t* data, size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)
        ->append(reinterpret_cast<const char*>(data), size);
    return 1;
}

// Frees the picture on every way out.
struct EncoderPicture {
    WebPPicture picture;
    EncoderPicture() { ok = WebPPictureInit(&picture); }
    ~EncoderPicture() { WebPPictureFree(&picture); }
    EncoderPicture(const EncoderPicture&) = delete;
    EncoderPicture& operator=(const EncoderPicture&) = delete;
    bool ok;
};
}  // namespace

bool encodeWebp(const Picture& picture, std::string& out, const WebpCoding& coding) {
    out.clear();
    if (picture.width <= 0 || picture.height <= 0 ||
        (picture.channels != 3 && picture.channels != 4) ||
        picture.pixels.size() < size_t(picture.width) * picture.height * picture.channels)
        return false;
    WebPConfig config;
    if (!WebPConfigInit(&config)) return false;
    config.lossless = coding.lossless;
    config.quality = coding.quality;
    config.method = coding.method;
    // Colour under fully transparent pixels is never seen: left to the coder.
    config.exact = 0;
    // Lossy coding keeps colour at half resolution; converted plainly, a soft
    // edge against the transparent ground comes out in blotches of the wrong colour.
    config.use_sharp_yuv = !coding.lossless;
    EncoderPicture encoder;
    WebPPicture& p = encoder.picture;
    if (!encoder.ok || !WebPValidateConfig(&config)) return false;
    // Kept as ARGB: the coder converts it to YUV itself, the sharp way.
    p.use_argb = 1;
    p.width = picture.width;
    p.height = picture.height;
    const int stride = picture.width * picture.channels;
    if (!(picture.channels == 4 ? WebPPictureImportRGBA(&p, picture.pixels.data(), stride)
                                : WebPPictureImportRGB(&p, picture.pixels.data(), stride)))
        return false;
    p.writer = appendToString;
    p.custom_ptr = &out;
    if (WebPEncode(&config, &p)) return true;
    out.clear();
    return false;
}

}  // namespace pt
