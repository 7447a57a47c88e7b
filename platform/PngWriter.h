#pragma once
// Encodes and writes a PNG on a thread of its own: a full-screen picture takes
// longer than a frame to compress, and the game should not stall for it.
// Writes run one at a time; the file is replaced atomically (writePng).
#include <future>
#include <string>

#include "platform/Png.h"

namespace pt {

class PngWriter {
public:
    PngWriter() = default;
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter();

    // Starts writing; a write still running is finished first.
    void start(std::string path, Picture picture);
    // Waits for the write that runs; true when the last write succeeded.
    bool finish();

private:
    std::future<bool> running_;
    bool last_ = false;
};

}  // namespace pt
