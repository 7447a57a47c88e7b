#include "platform/PngWriter.h"

#include <system_error>

namespace pt {

PngWriter::~PngWriter() {
    finish();
}

void PngWriter::start(std::string path, Picture picture) {
    finish();
    auto write = [path = std::move(path), picture = std::move(picture)] {
        return writePng(path, picture);
    };
    try {
        running_ = std::async(std::launch::async, write);
    } catch (const std::system_error&) {
        last_ =
            write();  // a system without threads (a browser page built without them) writes it now
    }
}

bool PngWriter::finish() {
    // get() empties the future, so repeated calls return the kept result.
    if (running_.valid()) last_ = running_.get();
    return last_;
}

}  // namespace pt
