#pragma once
// Ogg Vorbis for the game's sounds: the generated set is stored compressed and
// decoded once into the mixer's format when a clip is first loaded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/Clip.h"

namespace pt {

// Encodes interleaved stereo at the mixer's rate, appending the Ogg pages to a
// text of bytes that the caller writes wherever it likes (a file, an archive).
// The same samples, quality and serial give the same bytes.
class VorbisEncoder {
public:
    // quality: libvorbis's VBR quality, -0.1 (smallest) to 1.0 (best).
    explicit VorbisEncoder(float quality = 0.4f, int serial = 1);
    ~VorbisEncoder();
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // False when the encoder could not be set up; nothing is then written.
    bool ok() const { return ok_; }
    // A comment of the stream ("TITLE", "ARTIST"), before the first write; later ones are not
    // heard.
    void tag(const std::string& field, const std::string& value);
    void write(const float* interleaved, size_t frames, std::string& out);
    // Ends the stream; write must not be called after it.
    void finish(std::string& out);

private:
    struct State;
    std::unique_ptr<State> s_;
    bool ok_ = false;
    bool headersPending_ = true;
    void drain(std::string& out);
};

// The whole sound in one call.
std::string encodeVorbis(const float* interleaved, size_t frames, float quality = 0.4f,
                         int serial = 1);

// Decodes an Ogg Vorbis file in memory (mono or stereo, any rate) into the mixer's
// format; nullptr (and a reason) when it is not one or would be too long.
std::shared_ptr<Clip> decodeVorbis(const uint8_t* bytes, size_t size, std::string* error = nullptr);

// Reads a sound file by its extension: ".ogg" as Ogg Vorbis, anything else as WAV.
std::shared_ptr<Clip> loadClip(const std::string& path, std::string* error = nullptr);

}  // namespace pt
