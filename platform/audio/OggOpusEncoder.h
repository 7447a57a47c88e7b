#pragma once
// Ogg Opus encoding of the mixer's stereo, for saving a table as audio. A long
// sound is cut into stretches that encoders of their own take on at once, each
// begun a second before its stretch so that it has settled by then; every Opus
// packet is 20 ms on one grid, so the packets of one stretch follow those of the
// one before as one encoder's would, and the file is one stream. Where the
// stretches go follows from the frame count alone: the same sound gives the same
// bytes on any number of threads, none included.
#include <cstddef>
#include <memory>
#include <string>

namespace pt {

class OggOpusEncoder {
public:
    // bitrate: bits a second (VBR); complexity: libopus's 0 (fastest) to 10. threads: helpers
    // that encode while the caller goes on; 0 encodes within the caller's calls.
    explicit OggOpusEncoder(int bitrate = 128000, int complexity = 4, int serial = 1,
                            int threads = 0);
    ~OggOpusEncoder();
    OggOpusEncoder(const OggOpusEncoder&) = delete;
    OggOpusEncoder& operator=(const OggOpusEncoder&) = delete;

    // False when the encoder could not be set up; nothing is then written.
    bool ok() const;
    // A comment of the stream ("TITLE", "ARTIST"), before the first write; later ones are not
    // heard.
    void tag(const std::string& field, const std::string& value);
    // Appends to `out` the Ogg pages finished so far; with threads they may lag behind.
    void write(const float* interleaved, size_t frames, std::string& out);
    // Ends the stream, appending the rest of it; false when some of the sound could not be
    // encoded. write must not be called after it.
    bool finish(std::string& out);

private:
    struct State;
    std::unique_ptr<State> s_;
};

// Helpers worth starting for an encoder on this machine: one for each processor
// this process may run on (the caller's own work is light beside theirs); 0
// where threads cannot start.
int encoderThreads();

}  // namespace pt
