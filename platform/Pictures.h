#pragma once
// Decoded pictures by file, within a byte budget. A sprite from a file holds no
// pixels: they are decoded when something draws it, and kept here while they
// are among the most recently used that fit the budget and were asked for within
// the last second of game time (a picture drawn at one size has its textures and
// needs its pixels no more; one whose size an animation changes asks in every
// frame). A picture let go by the cache lives on while a caller still holds it,
// so the budget bounds what the cache keeps, not what a frame in progress uses.
// Before a picture is decoded the least recently used make room for it, so that
// a page's background never comes in while the last one is still kept.
//
// With a decoding
// thread (the window's game, which must never stall a frame) a caller that
// cannot wait asks with `pending` and gets none until the thread is done;
// without one every picture is decoded when asked for, so virtual-time runs
// repeat exactly.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/PictureFile.h"

namespace pt {

class PictureCache {
public:
    // Room for the few pictures whose size an animation changes in every frame (the
    // software renderer scales them anew): six figurines breathing take 3 MB. A
    // full-screen background (8 MB) is kept alone, until the next picture or the
    // second is up.
    static constexpr size_t kDefaultBudget = size_t(4) << 20;

    explicit PictureCache(size_t budget = kDefaultBudget) : budget_(budget) {}
    ~PictureCache();  // work not yet started is dropped
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The file's pixels, decoded now if need be (or waited for, when the thread has
    // them in hand). With `pending` given nothing waits: while the thread works on
    // the file (it is handed the file if it has not been) none is returned and
    // *pending is set. A file that cannot be decoded gives none and one log line, once.
    std::shared_ptr<const Picture> get(const std::string& path, bool* pending = nullptr);

    void decodeInBackground(bool on);
    // Blocks until every picture handed to the thread so far is decoded.
    void finish();
    // Forgets every picture (the files may have changed).
    void clear();

    // One step of game time has passed: pictures not asked for in kIdleSteps of them go.
    void step();
    static constexpr uint64_t kIdleSteps = 60;

    void setBudget(size_t bytes);
    size_t budget() const;
    // The bytes of pixels the cache keeps now.
    size_t bytes() const;

private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        uint64_t lastUsed = 0, lastStep = 0;
        bool queued = false, decoding = false, failed = false;
    };
    std::shared_ptr<const Picture> decode(const std::string& path);
    void store(const std::string& path, std::shared_ptr<const Picture> picture);
    // Lets go of the least recently used until `room` more bytes fit, never `keep`.
    void trim(const std::string& keep, size_t room = 0);
    void makeRoomFor(const std::string& path);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable decoded_, wake_, idle_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> jobs_;
    size_t budget_, bytes_ = 0;
    uint64_t clock_ = 0, steps_ = 0;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;
};

}  // namespace pt
