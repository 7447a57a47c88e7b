#pragma once
// Streams the mixer's output into a WAV file (32-bit float, 48 kHz, stereo), for
// headless runs that keep what they played. The header's sizes are filled in by
// close(), so a run of any length needs no buffering.
#include <cstddef>
#include <cstdio>
#include <string>

namespace pt {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();  // closes
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates or truncates the file; false (and a reason) when it cannot be written.
    bool open(const std::string& path, std::string* error = nullptr);
    // Takes over a file opened for writing (closed by close() whatever happens).
    bool open(std::FILE* file);
    bool isOpen() const { return file_ != nullptr; }
    // Appends interleaved stereo frames.
    bool write(const float* interleaved, size_t frames);
    size_t framesWritten() const { return frames_; }
    // Writes the final sizes and closes; false when the file could not be completed.
    bool close();

private:
    bool writeHeader();
    std::FILE* file_ = nullptr;
    size_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace pt
