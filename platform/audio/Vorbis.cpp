/*
 * Turns Ogg Vorbis held in memory into either a mixer clip or plain stereo floats. Both decoders
 * go through readVorbis, which opens vorbisfile over a Reader cursor, checks channels, rate and
 * length, then hands the samples out: start once, then piece for each decoded block. Results are
 * kept only when the whole file has been read, so a failure part-way yields nothing. loadClip sits
 * on top and picks the loader from the path's ending.
 */
#include "platform/audio/Vorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace pt {

namespace {

constexpr int kLowestRate = 8000, kHighestRate = 192000;

std::shared_ptr<Clip> fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
}

// vorbisfile reads through these from a buffer in memory.
struct Reader {
    const uint8_t* bytes;
    size_t size, at = 0;
};

// Follows fread: the result counts whole items, and 0 at the end of the buffer is how vorbisfile
// learns there is no more.
size_t readBytes(void* into, size_t size, size_t count, void* source) {
    auto* r = static_cast<Reader*>(source);
    const size_t n = std::min(size * count, r->size - r->at);
    std::memcpy(into, r->bytes + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? ogg_int64_t(r->at)
                                                  : ogg_int64_t(r->size);
    const ogg_int64_t to = base + offset;
    // Landing exactly on size is allowed, since vorbisfile seeks to the end to find the length; a
    // refused seek leaves the position as it was.
    if (to < 0 || to > ogg_int64_t(r->size)) return -1;
    r->at = size_t(to);
    return 0;
}

long tellBytes(void* source) {
    return long(static_cast<Reader*>(source)->at);
}

}  // namespace

namespace {

// Runs the decoder over a whole file: `start(channels, rate, frames)` once, then
// `piece(channels, frames)` with each piece of its float samples, one pointer per
// channel. False (and a reason) when it is not Ogg Vorbis, is damaged or too long.
template <class Start, class Piece>
bool readVorbis(const uint8_t* bytes, size_t size, std::string* error, Start&& start,
                Piece&& piece) {
    auto refuse = [&](std::string reason) {
        fail(error, std::move(reason));
        return false;
    };
    Reader reader{bytes, size};
    OggVorbis_File file;
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return refuse("not an Ogg Vorbis file");
    // Declared only after a successful open, as a failed ov_open_callbacks cleans up by itself;
    // from here each return path clears the decoder.
    struct Closer {
        OggVorbis_File* f;
        ~Closer() { ov_clear(f); }
    } closer{&file};

    const vorbis_info* info = ov_info(&file, -1);
    if (!info || (info->channels != 1 && info->channels != 2))
        return refuse("unsupported channel count");
    if (info->rate < kLowestRate || info->rate > kHighestRate)
        return refuse("unsupported sample rate " + std::to_string(info->rate));
    const long rate = info->rate;
    // The clip's caps, both as read and once converted to the mixer's rate.
    const size_t maxFrames =
        std::min(kMaxClipFrames, size_t(double(kMaxClipFrames) * double(rate) / kMixRate));
    // At half the mixer's rate the cap is half of kMaxClipFrames, as conversion doubles the
    // frames; above the mixer's rate kMaxClipFrames itself is the limit.
    auto tooLong = [&] {
        return refuse("sound over the cap of " + std::to_string(maxFrames) + " frames at " +
                      std::to_string(rate) + " Hz");
    };
    // Checked before start, so that an oversized file is refused before room is made for it; a
    // negative total means the length could not be found.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total < 0 || size_t(total) > maxFrames) return tooLong();

    start(info->channels, int(rate), size_t(total));
    size_t read = 0;
    for (int section = 0;;) {
        float** pcm = nullptr;
        // The samples stay in the decoder's own buffers until the next call, so piece has to copy
        // what it needs.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) return refuse("damaged Ogg Vorbis data");
        // A chained file may change its layout part-way: keep to the first.
        const vorbis_info* now = ov_info(&file, section);
        // Has to come before piece: both callers index pcm by the channel count start gave them,
        // and a stereo file turning mono would have no pcm[1].
        if (!now || now->channels != info->channels || now->rate != rate)
            return refuse("Ogg Vorbis layout changes within the file");
        read += size_t(n);
        if (read > maxFrames) return tooLong();
        piece(static_cast<const float* const*>(pcm), size_t(n));
    }
    return true;
}

}  // namespace

std::shared_ptr<Clip> decodeVorbis(const uint8_t* bytes, size_t size, std::string* error) {
    // Empty until start knows the layout; a true result means start has run, so finish has a
    // writer to work on.
    std::optional<ClipWriter> writer;
    int channels = 0;
    const bool read = readVorbis(
        bytes, size, error,
        [&](int c, int rate, size_t frames) {
            channels = c;
            writer.emplace(c, rate, frames);
        },
        [&](const float* const* pcm, size_t n) {
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) writer->add(saneSample(pcm[c][i]));
        });
    return read ? writer->finish() : nullptr;
}

std::optional<std::vector<float>> decodeVorbisFloat(const uint8_t* bytes, size_t size,
                                                    std::string* error) {
    std::vector<float> stereo;
    int channels = 0;
    const bool read = readVorbis(
        bytes, size, error,
        [&](int c, int, size_t frames) {
            channels = c;
            stereo.reserve(2 * frames);
        },
        [&](const float* const* pcm, size_t n) {
            for (size_t i = 0; i < n; ++i) {
                stereo.push_back(pcm[0][i]);
                // Mono has channels - 1 = 0, so both sides take pcm[0]; stereo takes pcm[1] on the
                // right.
                stereo.push_back(pcm[channels - 1][i]);
            }
        });
    if (!read) return std::nullopt;
    return stereo;
}

std::shared_ptr<Clip> loadClip(const std::string& path, std::string* error) {
    // The length test comes first, as size() - 4 would wrap for a shorter path; the match is
    // case-sensitive.
    const bool ogg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    if (!ogg) return loadWav(path, error);
    auto bytes = readSoundFile(path, error);
    return bytes ? decodeVorbis(bytes->data(), bytes->size(), error) : nullptr;
}

}  // namespace pt
