// Picture files as the game reads them, PNG or WebP by their first bytes: the
// header's size and opacity without the pixels, the pixels themselves, and the
// WebP coder's lossless, lossy and opaque forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "TempFolder.h"
#include "platform/PictureFile.h"
#include "platform/Png.h"
#include "platform/Storage.h"
#include "platform/Webp.h"

using namespace pt;

namespace {

// Soft gradients, the kind of picture the set holds; with alpha fading out to
// the right edge, or opaque.
Picture gradient(int width, int height, bool opaque) {
    Picture p{width, height, 4, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.pixels.insert(p.pixels.end(),
                            {uint8_t(40 + 3 * x), uint8_t(200 - 2 * y), uint8_t(120 + x + y),
                             uint8_t(opaque ? 255 : 255 - 255 * x / (width - 1))});
    return p;
}

// The largest difference of a colour channel where the pixel shows, and of alpha anywhere.
std::pair<int, int> largestDifference(const Picture& a, const Picture& b) {
    int colour = 0, alpha = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        alpha = std::max(alpha, std::abs(int(a.pixels[i + 3]) - int(b.pixels[i + 3])));
        if (a.pixels[i + 3] == 0) continue;  // its colour is never seen: the coder may change it
        for (size_t c = 0; c < 3; ++c)
            colour = std::max(colour, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
    }
    return {colour, alpha};
}

}  // namespace

TEST(PictureFile, WebpAndPngGiveTheirSizeOpacityAndPixels) {
    struct Case {
        const char* what;
        bool webp, lossless, opaque;
        int colourOff;  // the most a shown pixel's colour may move
    };
    const Case cases[] = {
        {"lossless WebP with alpha", true, true, false, 0},
        {"lossless WebP, opaque", true, true, true, 0},
        {"lossy WebP with alpha", true, false, false, 12},
        {"lossy WebP, opaque", true, false, true, 12},
        {"PNG with alpha", false, true, false, 0},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture drawn = gradient(48, 32, c.opaque);
        std::string bytes, again;
        if (c.webp) {
            ASSERT_TRUE(encodeWebp(drawn, bytes, {c.lossless, c.lossless ? 50.0f : 75.0f, 4}));
            ASSERT_TRUE(encodeWebp(drawn, again, {c.lossless, c.lossless ? 50.0f : 75.0f, 4}));
            EXPECT_TRUE(bytes == again) << "the same pixels give the same bytes";
        } else {
            ASSERT_TRUE(encodePng(drawn, bytes));
        }
        // The name says nothing: the first bytes tell the format.
        const std::string file = dir.path + "/picture";
        ASSERT_TRUE(writeFileAtomic(file, bytes));

        auto header = readPictureHeader(file);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->width, 48);
        EXPECT_EQ(header->height, 32);
        EXPECT_EQ(header->opaque, c.opaque);
        auto decoded = decodePicture(file);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->width, 48);
        ASSERT_EQ(decoded->channels, 4);
        ASSERT_EQ(decoded->pixels.size(), drawn.pixels.size());
        auto [colour, alpha] = largestDifference(drawn, *decoded);
        EXPECT_LE(colour, c.colourOff);
        EXPECT_EQ(alpha, 0) << "alpha is kept exactly, lossy or not";
    }
}

TEST(PictureFile, DamagedWebpGivesNoneAndAReason) {
    TempFolder dir;
    std::string whole;
    ASSERT_TRUE(encodeWebp(gradient(64, 64, false), whole, {true, 50, 4}));
    struct Case {
        const char* what;
        std::string bytes;
        bool headerReads;
    };
    const Case cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2), true},
        {"a RIFF of the WebP form with nothing in it", std::string("RIFF\4\0\0\0WEBP", 12), false},
        {"its picture's chunk overwritten",
         whole.substr(0, 12) + std::string(whole.size() - 12, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.path + "/damaged.webp";
        ASSERT_TRUE(writeFileAtomic(file, c.bytes));
        EXPECT_EQ(bool(readPictureHeader(file)), c.headerReads);
        std::string error;
        EXPECT_FALSE(decodePicture(file, &error));
        EXPECT_FALSE(error.empty());
    }
}

// A lossless file's alpha flag is a hint that its pixels need not follow; the
// renderer draws nothing under a picture called opaque, so the pixels follow the flag.
TEST(PictureFile, WebpWhoseHeaderSaysOpaqueDecodesOpaque) {
    std::string bytes;
    ASSERT_TRUE(encodeWebp(gradient(16, 8, false), bytes, {true, 50, 4}));
    ASSERT_EQ(bytes.substr(12, 4), "VP8L");
    bytes[24] = char(bytes[24] & ~0x10);  // the flag's bit, after the 14-bit width and height
    TempFolder dir;
    const std::string file = dir.path + "/hinted.webp";
    ASSERT_TRUE(writeFileAtomic(file, bytes));
    auto header = readPictureHeader(file);
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->opaque);
    auto decoded = decodePicture(file);
    ASSERT_TRUE(decoded);
    for (size_t i = 3; i < decoded->pixels.size(); i += 4) ASSERT_EQ(decoded->pixels[i], 255) << i;
}
