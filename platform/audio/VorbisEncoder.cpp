/*
 * Encodes interleaved stereo floats into a complete Ogg Vorbis file held in a string. Samples go
 * to libvorbis piece by piece; drain then moves finished blocks through packets into Ogg pages,
 * and append copies each page out. The three header packets come first, and a zero-length write
 * ends the stream.
 */
#include "platform/audio/VorbisEncoder.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "platform/audio/Clip.h"

namespace pt {

namespace {

constexpr size_t kPiece = 4096;  // frames handed to libvorbis at a time

void append(const ogg_page& page, std::string& out) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

}  // namespace

std::string encodeVorbis(const float* interleaved, size_t frames, float quality, int serial) {
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kMixRate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // The headers stand on pages of their own, as players expect.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) append(page, out);

    auto drain = [&] {
        // Blocks overlap, so one piece may give several blocks or none yet; the rest waits inside
        // dsp for the next call.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet p; vorbis_bitrate_flushpacket(&dsp, &p) == 1;) {
                ogg_stream_packetin(&stream, &p);
                for (ogg_page page; ogg_stream_pageout(&stream, &page) != 0;) append(page, out);
            }
        }
    };
    for (size_t at = 0; at < frames; at += kPiece) {
        // 10000 frames go in as 4096, 4096 and 1808; n is never 0 here, which libvorbis would take
        // as the end.
        const size_t n = std::min(kPiece, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        for (size_t i = 0; i < n; ++i) {
            buffer[0][i] = interleaved[2 * (at + i)];
            buffer[1][i] = interleaved[2 * (at + i) + 1];
        }
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    // Zero frames mark the end, so this last drain gets the blocks still held back and the final
    // packet is flagged as the last.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) append(page, out);

    // The block and dsp go before info, which dsp still points to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace pt
