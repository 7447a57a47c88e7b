#pragma once
// Reads back an Ogg Opus file as a player would (libopusfile): float stereo at
// 48 kHz, trimmed to the stream's own start and end.
#include <opus/opusfile.h>

#include <string>
#include <vector>

struct OpusHeard {
    bool ok = false;
    int links = 0;  // logical streams one after the other: 1 for one stream
    std::vector<float> samples;
    std::vector<std::string> comments;
    size_t frames() const { return samples.size() / 2; }
};

inline OpusHeard decodeOggOpus(const std::string& bytes) {
    OpusHeard heard;
    int error = 0;
    OggOpusFile* file =
        op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &error);
    if (!file) return heard;
    heard.links = op_link_count(file);
    if (const OpusTags* tags = op_tags(file, 0))
        for (int i = 0; i < tags->comments; ++i)
            heard.comments.emplace_back(tags->user_comments[i]);
    std::vector<float> buffer(2 * 5760);
    for (;;) {
        const int n = op_read_float_stereo(file, buffer.data(), int(buffer.size()));
        if (n < 0) {
            op_free(file);
            return heard;
        }
        if (n == 0) break;
        heard.samples.insert(heard.samples.end(), buffer.begin(), buffer.begin() + 2 * n);
    }
    op_free(file);
    heard.ok = true;
    return heard;
}
