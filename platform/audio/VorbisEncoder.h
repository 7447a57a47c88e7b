#pragma once
// Ogg Vorbis encoding of the mixer's stereo. A long sound is cut into stretches
// that encoders of their own take on at once, each begun a little before its
// stretch and ended a little after it; their packets are joined where the two
// encoders' blocks fall on the same samples, so the file is one stream that
// decodes as if one encoder had made it (the blocks either side of a join
// overlap as they would in any stream). Where the stretches go and where they
// join follow from the samples alone: the same sound gives the same bytes on
// any number of threads, none included.
#include <cstddef>
#include <memory>
#include <string>

namespace pt {

class VorbisEncoder {
public:
    // quality: libvorbis's VBR quality, -0.1 (smallest) to 1.0 (best). threads: helpers that
    // encode while the caller goes on; 0 encodes within the caller's calls.
    explicit VorbisEncoder(float quality = 0.4f, int serial = 1, int threads = 0);
    ~VorbisEncoder();
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // False when the encoder could not be set up; nothing is then written.
    bool ok() const;
    // A comment of the stream ("TITLE", "ARTIST"), before the first write; later ones are not
    // heard.
    void tag(const std::string& field, const std::string& value);
    // Appends to `out` the Ogg pages finished so far; with threads they may lag behind.
    void write(const float* interleaved, size_t frames, std::string& out);
    // Ends the stream, appending the rest of it; write must not be called after it.
    void finish(std::string& out);

private:
    struct State;
    std::unique_ptr<State> s_;
};

// The whole sound in one call.
std::string encodeVorbis(const float* interleaved, size_t frames, float quality = 0.4f,
                         int serial = 1);

// Helpers worth starting for an encoder on this machine: one for each processor
// this process may run on (the caller's own work is light beside theirs); 0
// where threads cannot start.
int encoderThreads();

}  // namespace pt
