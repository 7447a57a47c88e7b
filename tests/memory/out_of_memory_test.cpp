// Memory running out while an override file is decoded: the name gets the usual
// empty image or silent channel and one log line, and the game goes on. The files
// are within their caps; while armed, this binary's allocator refuses every block
// from a size up, as a phone low on memory would. (A binary of its own, so that
// the other suites keep the sanitizers' own operator new.)
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/Resources.h"
#include "platform/Storage.h"
#include "platform/audio/WavWriter.h"

namespace {
std::atomic<size_t> refuseFrom{0};  // 0: every block is served

void* allocate(size_t size) {
    const size_t limit = refuseFrom.load(std::memory_order_relaxed);
    if (limit && size >= limit) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) {
    return allocate(size);
}
void* operator new[](size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

constexpr size_t kRefused = size_t(8) << 20;

TEST(OutOfMemory, AnOverrideThatCannotBeHeldIsNothingAndOneLogLine) {
    char name[] = "/tmp/plumtik-memory-XXXXXX";
    const std::string dir = mkdtemp(name);
    // 16 MiB of pixels, 11 MiB of samples: each within its caps, each over the allocator's limit.
    std::string png;
    ASSERT_TRUE(
        pt::encodePng({2048, 2048, 4, std::vector<uint8_t>(size_t(2048) * 2048 * 4, 200)}, png));
    ASSERT_TRUE(pt::writeFileAtomic(dir + "/Big.png", png));
    {
        pt::WavWriter wav;
        const std::vector<float> silence(size_t(30) * pt::kMixRate * 2, 0.0f);
        ASSERT_TRUE(wav.open(dir + "/Long.wav"));
        ASSERT_TRUE(wav.write(silence.data(), silence.size() / 2));
        ASSERT_TRUE(wav.close());
    }
    struct Case {
        const char* what;
        const char* says;
        bool (*load)(pt::Resources&);
    };
    const Case cases[] = {
        // Its header is read at once, its pixels when it is drawn.
        {"a picture", "cannot use the picture ",
         [](pt::Resources& r) {
             auto sprite = r.sprite("Big");
             return sprite && sprite->pixels();
         }},
        {"a picture decoded in the background", "cannot use the picture ",
         [](pt::Resources& r) {
             r.decodeInBackground(true);
             auto sprite = r.sprite("Big");
             bool pending = false;
             if (!sprite || sprite->pixels(&pending) || !pending) return true;
             r.finishDecoding();
             return bool(sprite->pixels(&pending));
         }},
        {"a sound", "cannot use the sound ", [](pt::Resources& r) { return bool(r.clip("Long")); }},
        {"a sound decoded in the background", "cannot use the sound ",
         [](pt::Resources& r) {
             r.decodeInBackground(true);
             auto clip = r.clip("Long");
             r.finishDecoding();
             return clip && clip->frames() > 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pt::Resources resources(dir, "");
        const size_t mark = pt::logCount();
        refuseFrom = kRefused;
        bool loaded = true;
        try {
            loaded = c.load(resources);
        } catch (const std::bad_alloc&) {
            refuseFrom = 0;
            ADD_FAILURE() << "out of memory escaped the lookup";
        }
        refuseFrom = 0;
        EXPECT_FALSE(loaded);
        const auto lines = pt::logLinesSince(mark);
        EXPECT_EQ(lines.size(), 1u);
        const std::string said = lines.empty() ? "" : lines.back();
        EXPECT_EQ(said.rfind(c.says + dir, 0), 0u) << said;
        EXPECT_NE(said.find("out of memory"), std::string::npos) << said;
        resources.decodeInBackground(false);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
