#include "platform/audio/Vorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/Resample.h"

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
    if (to < 0 || to > ogg_int64_t(r->size)) return -1;
    r->at = size_t(to);
    return 0;
}

long tellBytes(void* source) {
    return long(static_cast<Reader*>(source)->at);
}

void append(const ogg_page& page, std::string& out) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

}  // namespace

struct VorbisEncoder::State {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
};

VorbisEncoder::VorbisEncoder(float quality, int serial) : s_(std::make_unique<State>()) {
    vorbis_info_init(&s_->info);
    if (vorbis_encode_init_vbr(&s_->info, 2, kMixRate, quality) != 0) {
        vorbis_info_clear(&s_->info);
        s_.reset();
        return;
    }
    vorbis_comment_init(&s_->comment);
    vorbis_analysis_init(&s_->dsp, &s_->info);
    vorbis_block_init(&s_->dsp, &s_->block);
    ogg_stream_init(&s_->stream, serial);
    ok_ = true;
}

VorbisEncoder::~VorbisEncoder() {
    if (!s_) return;
    ogg_stream_clear(&s_->stream);
    vorbis_block_clear(&s_->block);
    vorbis_dsp_clear(&s_->dsp);
    vorbis_comment_clear(&s_->comment);
    vorbis_info_clear(&s_->info);
}

void VorbisEncoder::tag(const std::string& field, const std::string& value) {
    if (ok_ && headersPending_ && !value.empty())
        vorbis_comment_add_tag(&s_->comment, field.c_str(), value.c_str());
}

void VorbisEncoder::write(const float* interleaved, size_t frames, std::string& out) {
    if (!ok_) return;
    if (headersPending_) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&s_->dsp, &s_->comment, &id, &comments, &codebooks);
        ogg_stream_packetin(&s_->stream, &id);
        ogg_stream_packetin(&s_->stream, &comments);
        ogg_stream_packetin(&s_->stream, &codebooks);
        // The headers stand on pages of their own, as players expect.
        for (ogg_page page; ogg_stream_flush(&s_->stream, &page) != 0;) append(page, out);
        headersPending_ = false;
    }
    // In pieces: the analysis buffer grows with what it is asked for.
    constexpr size_t kPiece = 4096;
    for (size_t done = 0; done < frames;) {
        const size_t n = std::min(kPiece, frames - done);
        float** buffer = vorbis_analysis_buffer(&s_->dsp, int(n));
        for (size_t i = 0; i < n; ++i) {
            buffer[0][i] = interleaved[2 * (done + i)];
            buffer[1][i] = interleaved[2 * (done + i) + 1];
        }
        vorbis_analysis_wrote(&s_->dsp, int(n));
        drain(out);
        done += n;
    }
}

void VorbisEncoder::finish(std::string& out) {
    if (!ok_) return;
    write(nullptr, 0, out);  // a sound of no frames still gets its headers
    vorbis_analysis_wrote(&s_->dsp, 0);
    drain(out);
    for (ogg_page page; ogg_stream_flush(&s_->stream, &page) != 0;) append(page, out);
    ok_ = false;
}

void VorbisEncoder::drain(std::string& out) {
    while (vorbis_analysis_blockout(&s_->dsp, &s_->block) == 1) {
        vorbis_analysis(&s_->block, nullptr);
        vorbis_bitrate_addblock(&s_->block);
        for (ogg_packet packet; vorbis_bitrate_flushpacket(&s_->dsp, &packet) == 1;) {
            ogg_stream_packetin(&s_->stream, &packet);
            for (ogg_page page; ogg_stream_pageout(&s_->stream, &page) != 0;) append(page, out);
        }
    }
}

std::string encodeVorbis(const float* interleaved, size_t frames, float quality, int serial) {
    std::string out;
    VorbisEncoder encoder(quality, serial);
    encoder.write(interleaved, frames, out);
    encoder.finish(out);
    return out;
}

std::shared_ptr<Clip> decodeVorbis(const uint8_t* bytes, size_t size, std::string* error) {
    Reader reader{bytes, size};
    OggVorbis_File file;
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return fail(error, "not an Ogg Vorbis file");
    struct Closer {
        OggVorbis_File* f;
        ~Closer() { ov_clear(f); }
    } closer{&file};

    const vorbis_info* info = ov_info(&file, -1);
    if (!info || (info->channels != 1 && info->channels != 2))
        return fail(error, "unsupported channel count");
    if (info->rate < kLowestRate || info->rate > kHighestRate)
        return fail(error, "unsupported sample rate " + std::to_string(info->rate));
    const long rate = info->rate;
    // The clip's caps, both as read and once converted to the mixer's rate.
    const size_t maxFrames =
        std::min(kMaxClipFrames, size_t(double(kMaxClipFrames) * double(rate) / kMixRate));
    auto tooLong = [&] {
        return fail(error, "sound over the cap of " + std::to_string(maxFrames) + " frames at " +
                               std::to_string(rate) + " Hz");
    };
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total < 0 || size_t(total) > maxFrames) return tooLong();

    std::vector<float> stereo;
    stereo.reserve(size_t(total) * 2);
    for (int section = 0;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) return fail(error, "damaged Ogg Vorbis data");
        // A chained file may change its layout part-way: keep to the first.
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != info->channels || now->rate != rate)
            return fail(error, "Ogg Vorbis layout changes within the file");
        if (stereo.size() / 2 + size_t(n) > maxFrames) return tooLong();
        const float* left = pcm[0];
        const float* right = info->channels == 2 ? pcm[1] : pcm[0];
        for (long i = 0; i < n; ++i) {
            stereo.push_back(saneSample(left[i]));
            stereo.push_back(saneSample(right[i]));
        }
    }
    auto clip = std::make_shared<Clip>();
    clip->samples =
        rate == kMixRate ? std::move(stereo) : resampleStereo(stereo, int(rate), kMixRate);
    return clip;
}

std::shared_ptr<Clip> loadClip(const std::string& path, std::string* error) {
    const bool ogg = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    if (!ogg) return loadWav(path, error);
    auto bytes = readSoundFile(path, error);
    return bytes ? decodeVorbis(bytes->data(), bytes->size(), error) : nullptr;
}

}  // namespace pt
