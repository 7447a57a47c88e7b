#pragma once
// Ogg Vorbis for the game's sounds: the generated set is stored compressed and
// decoded once into the mixer's format when a clip is first loaded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/VorbisEncoder.h"

namespace pt {

// Decodes an Ogg Vorbis file in memory (mono or stereo, any rate) into the mixer's
// format; nullptr (and a reason) when it is not one or would be too long.
std::shared_ptr<Clip> decodeVorbis(const uint8_t* bytes, size_t size, std::string* error = nullptr);
// The decoder's own float samples, interleaved stereo at the file's rate (mono
// doubled), before any rounding to the mixer's steps: for measuring what the
// coding alone did to a sound.
std::optional<std::vector<float>> decodeVorbisFloat(const uint8_t* bytes, size_t size,
                                                    std::string* error = nullptr);

// Reads a sound file by its extension: ".ogg" as Ogg Vorbis, anything else as WAV.
std::shared_ptr<Clip> loadClip(const std::string& path, std::string* error = nullptr);

}  // namespace pt
