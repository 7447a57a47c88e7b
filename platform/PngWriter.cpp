/*
 * Runs writePng in an async task that owns its path and pixels; start() and the destructor first
 * wait through finish().
 */
#include "platform/PngWriter.h"

namespace pt {

PngWriter::~PngWriter() { finish(); }

void PngWriter::start(std::string path, Picture picture) {
    finish();
    running_ = std::async(std::launch::async, [path = std::move(path), picture = std::move(picture)] {
        return writePng(path, picture);
    });
}

bool PngWriter::finish() {
    // get() empties the future, so repeated calls return the kept result.
    if (running_.valid()) last_ = running_.get();
    return last_;
}

}  // namespace pt
