// Pictures decoded on demand within a byte budget, in the foreground or on the
// decoding thread.
#include "platform/Pictures.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/Png.h"

using namespace pt;

namespace {

struct Folder : TempFolder {
    // An n x n picture of one grey, opaque or not; 4 n^2 bytes once decoded.
    std::string picture(const std::string& name, int n, uint8_t grey, bool opaque = true) const {
        Picture p{n, n, 4, {}};
        for (int i = 0; i < n * n; ++i)
            p.pixels.insert(p.pixels.end(), {grey, grey, grey, uint8_t(opaque ? 255 : 128)});
        const std::string file = path + "/" + name + ".png";
        EXPECT_TRUE(writePng(file, p));
        return file;
    }
};

constexpr size_t kSide = 64, kBytes = kSide * kSide * 4;

}  // namespace

TEST(PictureCache, KeepsTheMostRecentlyUsedWithinItsBudgetAndAHeldOneLivesOn) {
    Folder dir;
    const std::string a = dir.picture("A", kSide, 10), b = dir.picture("B", kSide, 20),
                      c = dir.picture("C", kSide, 30);
    PictureCache cache(2 * kBytes);

    auto first = cache.get(a);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, int(kSide));
    EXPECT_EQ(first->pixels[0], 10);
    EXPECT_EQ(cache.get(a), first) << "kept";
    cache.get(b);
    EXPECT_EQ(cache.bytes(), 2 * kBytes);
    cache.get(a);  // now b is the least recently used
    cache.get(c);
    EXPECT_EQ(cache.bytes(), 2 * kBytes);
    EXPECT_EQ(cache.get(a), first) << "used lately: kept";
    auto again = cache.get(b);
    EXPECT_EQ(again->pixels[0], 20) << "decoded again";
    EXPECT_LE(cache.bytes(), 2 * kBytes);

    // Let go by the cache, a picture still lives for whoever holds it.
    cache.setBudget(kBytes);
    EXPECT_EQ(cache.bytes(), kBytes);
    EXPECT_EQ(first->pixels.size(), kBytes);
    EXPECT_EQ(first->pixels[0], 10);

    // One picture larger than the whole budget is still given, and kept alone.
    const std::string big = dir.picture("Big", 2 * kSide, 40);
    EXPECT_TRUE(cache.get(big));
    EXPECT_EQ(cache.bytes(), 4 * kBytes);
}

TEST(PictureCache, APictureNotAskedForInASecondOfGameTimeGoes) {
    Folder dir;
    const std::string still = dir.picture("Still", kSide, 10),
                      animated = dir.picture("Animated", kSide, 20);
    PictureCache cache;
    auto held = cache.get(still);
    cache.get(animated);
    for (uint64_t i = 0; i < PictureCache::kIdleSteps; ++i) {
        cache.step();
        cache.get(animated);  // a size that changes asks in every frame
    }
    EXPECT_EQ(cache.bytes(), 2 * kBytes) << "within the second: both kept";
    cache.step();
    EXPECT_EQ(cache.bytes(), kBytes) << "only the one asked for lately";
    EXPECT_EQ(held->pixels[0], 10) << "whoever holds it keeps its pixels";
    EXPECT_NE(cache.get(still), held) << "decoded again";
}

TEST(PictureCache, TheDecodingThreadGivesTheSamePixelsAndACallerThatWaitsGetsThemAtOnce) {
    Folder dir;
    const std::string a = dir.picture("A", kSide, 50), b = dir.picture("B", kSide, 60, false);
    PictureCache foreground;
    auto expected = foreground.get(a);

    PictureCache cache;
    cache.decodeInBackground(true);
    bool pending = false;
    EXPECT_FALSE(cache.get(a, &pending));
    EXPECT_TRUE(pending) << "on the thread";
    cache.finish();
    pending = false;
    auto decoded = cache.get(a, &pending);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(pending);
    EXPECT_EQ(decoded->pixels, expected->pixels);

    // Handed to the thread, then wanted now: the caller has it when it returns.
    pending = false;
    EXPECT_FALSE(cache.get(b, &pending));
    auto now = cache.get(b);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->pixels[3], 128);
    cache.decodeInBackground(false);
    pending = false;
    EXPECT_TRUE(cache.get(b, &pending)) << "kept after the thread stopped";
}
