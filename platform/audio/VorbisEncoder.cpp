#include "platform/audio/VorbisEncoder.h"

#include <sched.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/Clip.h"

namespace pt {

namespace {

// In frames at the mixer's rate: the pieces handed to libvorbis at a time, counted from
// an encoder's start; an encoder's share of a long sound; how long before its stretch the
// next encoder starts, how long after it the one before ends, and after how long a new
// encoder's blocks are trusted.
constexpr int64_t kPiece = 4096;
constexpr int64_t kStretch = 30 * int64_t(kMixRate);
constexpr int64_t kLeadIn = kMixRate, kLeadOut = kMixRate / 2, kSettle = kMixRate / 4;
// Long blocks fall on a grid that moves in steps of 128 frames with the start (and
// with every run of short blocks); of eight starts 128 frames apart, one falls in
// step with the blocks of the encoder before.
constexpr int64_t kShift = 128;
constexpr int kStarts = 8;
constexpr int64_t kAll = std::numeric_limits<int64_t>::max();
constexpr int64_t kFirst = std::numeric_limits<int64_t>::min();
constexpr int kMostThreads = 4;  // each runs a stretch ahead: 12 MB of sound waiting for it

// Where a block lies: its centre in the sound and the sizes (short 0, long 1) of it and the next.
struct Block {
    int64_t centre;
    long size, next;
};

struct Packet {
    std::string bytes;
    int64_t granule;  // the centre of its block, or the sound's end for the last
    bool last;
};

// One libvorbis encoder over a stretch starting at frame `start`. A plan only lays
// out the blocks, as the full encoder does on the same frames, at a small part of its
// cost.
class Stretch {
public:
    Stretch(float quality, int64_t start, bool plan) : start_(start), plan_(plan) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kMixRate, quality) != 0) return;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ok_ = true;
    }
    ~Stretch() {
        if (ok_) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_info_clear(&info_);
    }
    Stretch(const Stretch&) = delete;
    Stretch& operator=(const Stretch&) = delete;

    bool ok() const { return ok_; }
    int64_t start() const { return start_; }
    void piece(const float* interleaved, int64_t frames) {
        float** buffer = vorbis_analysis_buffer(&dsp_, int(frames));
        for (int64_t i = 0; i < frames; ++i) {
            buffer[0][i] = interleaved[2 * i];
            buffer[1][i] = interleaved[2 * i + 1];
        }
        vorbis_analysis_wrote(&dsp_, int(frames));
        drain();
    }
    void end() {
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
    }
    // The headers of a stream this encoder begins.
    void headers(vorbis_comment& comment, ogg_packet& id, ogg_packet& comments,
                 ogg_packet& codebooks) {
        vorbis_analysis_headerout(&dsp_, &comment, &id, &comments, &codebooks);
    }

    std::vector<Block> blocks;    // a plan's
    std::vector<Packet> packets;  // an encoder's

private:
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            if (plan_) {
                blocks.push_back({start_ + block_.granulepos, block_.W, block_.nW});
                continue;
            }
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet p; vorbis_bitrate_flushpacket(&dsp_, &p) == 1;)
                packets.push_back(
                    {std::string(reinterpret_cast<const char*>(p.packet), size_t(p.bytes)),
                     start_ + p.granulepos, p.e_o_s != 0});
        }
    }
    vorbis_info info_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    int64_t start_;
    bool plan_, ok_ = false;
};

// A stretch's encoder at work, and which of its packets go in the stream: those of
// blocks centred after `from`, up to and with `to`.
struct Job {
    Job(float quality, int64_t start, int64_t from) : encoder(quality, start, false), from(from) {}
    Stretch encoder;
    int64_t from, to = kAll;
    std::deque<std::vector<float>> pieces;  // waiting for a helper
    bool closed = false, done = false;
    std::vector<Packet> kept;

    // After the last piece; `done` is for its caller to set.
    void complete() {
        encoder.end();
        for (Packet& p : encoder.packets)
            if (p.granule > from && p.granule <= to) kept.push_back(std::move(p));
        encoder.packets.clear();
    }
};

// Threads that take the jobs in turn, each to its end.
class Helpers {
public:
    Helpers(int count, int64_t mostWaiting) : mostWaiting_(mostWaiting) {
        for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Helpers() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    void start(const std::shared_ptr<Job>& job) {
        std::lock_guard lock(m_);
        jobs_.push_back(job);
        wake_.notify_all();
    }
    // Waits while too much of the sound is waiting already.
    void give(Job& job, std::vector<float> piece) {
        std::unique_lock lock(m_);
        progress_.wait(lock, [&] { return waiting_ < mostWaiting_; });
        waiting_ += int64_t(piece.size() / 2);
        job.pieces.push_back(std::move(piece));
        wake_.notify_all();
    }
    void close(Job& job, int64_t to) {
        std::lock_guard lock(m_);
        job.to = to;
        job.closed = true;
        wake_.notify_all();
    }
    bool done(const Job& job) {
        std::lock_guard lock(m_);
        return job.done;
    }
    void wait(const Job& job) {
        std::unique_lock lock(m_);
        progress_.wait(lock, [&] { return job.done; });
    }

private:
    void work() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            std::shared_ptr<Job> job = jobs_.front();
            jobs_.pop_front();
            for (;;) {
                wake_.wait(lock, [&] { return stop_ || job->closed || !job->pieces.empty(); });
                if (stop_) return;
                if (job->pieces.empty()) break;
                std::vector<float> piece = std::move(job->pieces.front());
                job->pieces.pop_front();
                lock.unlock();
                job->encoder.piece(piece.data(), int64_t(piece.size() / 2));
                lock.lock();
                waiting_ -= int64_t(piece.size() / 2);
                progress_.notify_all();
            }
            lock.unlock();
            job->complete();
            lock.lock();
            job->done = true;
            progress_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable wake_, progress_;
    std::deque<std::shared_ptr<Job>> jobs_;
    int64_t waiting_ = 0;
    const int64_t mostWaiting_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The first block where two encoders' blocks are the same, at or after `from`; -1 when none is.
int64_t meeting(const std::vector<Block>& before, const std::vector<Block>& after, int64_t from) {
    for (const Block& b : after) {
        if (b.centre < from) continue;
        auto a = std::lower_bound(before.begin(), before.end(), b.centre,
                                  [](const Block& x, int64_t centre) { return x.centre < centre; });
        if (a != before.end() && a->centre == b.centre && a->size == b.size && a->next == b.next)
            return b.centre;
    }
    return -1;
}

void append(const ogg_page& page, std::string& out) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

}  // namespace

struct VorbisEncoder::State {
    float quality;
    bool ok = false, headersOut = false;
    vorbis_comment comment;
    ogg_stream_state stream;
    int64_t packets = 0;
    std::unique_ptr<Helpers> helpers;  // none: the jobs are done within write and finish

    // The encoder taking the newest frames, its plan, and the frames since its last piece.
    std::shared_ptr<Job> job;
    std::unique_ptr<Stretch> plan;
    std::vector<float> pending;
    std::deque<std::shared_ptr<Job>> unwritten;

    int64_t mixed = 0, seam = kStretch;  // frames so far; where the next encoder takes over
    std::vector<float> recent;           // the frames the next encoder may start from
    int64_t recentFrom = 0;

    // A new encoder starting at `start`, its packets in the stream after `from`.
    void begin(int64_t start, int64_t from) {
        job = std::make_shared<Job>(quality, start, from);
        unwritten.push_back(job);
        if (helpers) helpers->start(job);
    }
    void give(std::vector<float> piece) {
        if (plan) plan->piece(piece.data(), int64_t(piece.size() / 2));
        if (helpers)
            helpers->give(*job, std::move(piece));
        else
            job->encoder.piece(piece.data(), int64_t(piece.size() / 2));
    }
    // The frames from each encoder's start on go to it in whole pieces, as they come.
    void feed(const float* interleaved, int64_t frames) {
        while (frames > 0) {
            const int64_t n = std::min(frames, kPiece - int64_t(pending.size() / 2));
            pending.insert(pending.end(), interleaved, interleaved + 2 * n);
            interleaved += 2 * n;
            frames -= n;
            if (int64_t(pending.size() / 2) == kPiece) give(std::exchange(pending, {}));
        }
    }
    void close(int64_t to) {
        if (!pending.empty()) give(std::exchange(pending, {}));
        if (helpers) {
            helpers->close(*job, to);
        } else {
            job->to = to;
            job->complete();
            job->done = true;
        }
    }
    // At a seam's end: a new encoder, begun where its blocks meet the current one's, or the
    // current one goes on to the next seam.
    void join() {
        for (int k = 0; k < kStarts; ++k) {
            const int64_t start = seam - kLeadIn - k * kShift;
            auto next = std::make_unique<Stretch>(quality, start, true);
            const float* from = recent.data() + 2 * (start - recentFrom);
            const int64_t frames = mixed - start, whole = frames / kPiece * kPiece;
            for (int64_t at = 0; at < whole; at += kPiece) next->piece(from + 2 * at, kPiece);
            const int64_t at = meeting(plan->blocks, next->blocks, start + kSettle);
            if (at < 0) continue;
            close(at);
            begin(start, at);
            plan.reset();  // the new encoder gets the pieces its plan has seen
            for (int64_t i = 0; i < whole; i += kPiece)
                give(std::vector<float>(from + 2 * i, from + 2 * (i + kPiece)));
            pending.assign(from + 2 * whole, from + 2 * frames);
            plan = std::move(next);
            break;
        }
        seam += kStretch;
        recent.clear();
        // Only the blocks near the next seam are looked at.
        std::erase_if(plan->blocks, [&](const Block& b) { return b.centre < seam - 2 * kLeadIn; });
    }
    void write(const float* interleaved, int64_t frames) {
        while (frames > 0) {
            const int64_t end = seam + kLeadOut, n = std::min(frames, end - mixed);
            const int64_t keepFrom = seam - kLeadIn - (kStarts - 1) * kShift;
            if (mixed + n > keepFrom) {
                const int64_t skip = std::max<int64_t>(0, keepFrom - mixed);
                if (recent.empty()) recentFrom = mixed + skip;
                recent.insert(recent.end(), interleaved + 2 * skip, interleaved + 2 * n);
            }
            feed(interleaved, n);
            interleaved += 2 * n;
            frames -= n;
            mixed += n;
            if (mixed == end) join();
        }
    }
    // The finished jobs' packets, in order, as pages.
    void collect(std::string& out) {
        while (!unwritten.empty() &&
               (helpers ? helpers->done(*unwritten.front()) : unwritten.front()->done)) {
            for (Packet& p : unwritten.front()->kept) {
                ogg_packet op{};
                op.packet = reinterpret_cast<unsigned char*>(p.bytes.data());
                op.bytes = long(p.bytes.size());
                op.e_o_s = p.last;
                op.granulepos = p.granule;
                op.packetno = packets++;
                ogg_stream_packetin(&stream, &op);
                for (ogg_page page; ogg_stream_pageout(&stream, &page) != 0;) append(page, out);
            }
            unwritten.pop_front();
        }
    }
};

VorbisEncoder::VorbisEncoder(float quality, int serial, int threads)
    : s_(std::make_unique<State>()) {
    s_->quality = quality;
    vorbis_comment_init(&s_->comment);
    ogg_stream_init(&s_->stream, serial);
    s_->plan = std::make_unique<Stretch>(quality, 0, true);
    if (!s_->plan->ok()) return;
    if (threads > 0) s_->helpers = std::make_unique<Helpers>(threads, threads * kStretch);
    s_->begin(0, kFirst);
    s_->ok = true;
}

VorbisEncoder::~VorbisEncoder() {
    s_->helpers.reset();  // before the jobs they work on
    ogg_stream_clear(&s_->stream);
    vorbis_comment_clear(&s_->comment);
}

bool VorbisEncoder::ok() const {
    return s_->ok;
}

void VorbisEncoder::tag(const std::string& field, const std::string& value) {
    if (s_->ok && !s_->headersOut && !value.empty())
        vorbis_comment_add_tag(&s_->comment, field.c_str(), value.c_str());
}

void VorbisEncoder::write(const float* interleaved, size_t frames, std::string& out) {
    State& s = *s_;
    if (!s.ok) return;
    if (!s.headersOut) {
        Stretch first(s.quality, 0, true);
        ogg_packet id, comments, codebooks;
        first.headers(s.comment, id, comments, codebooks);
        ogg_stream_packetin(&s.stream, &id);
        ogg_stream_packetin(&s.stream, &comments);
        ogg_stream_packetin(&s.stream, &codebooks);
        s.packets = 3;
        // The headers stand on pages of their own, as players expect.
        for (ogg_page page; ogg_stream_flush(&s.stream, &page) != 0;) append(page, out);
        s.headersOut = true;
    }
    s.write(interleaved, int64_t(frames));
    s.collect(out);
}

void VorbisEncoder::finish(std::string& out) {
    State& s = *s_;
    if (!s.ok) return;
    write(nullptr, 0, out);  // a sound of no frames still gets its headers
    s.close(kAll);
    if (s.helpers)
        for (const auto& job : s.unwritten) s.helpers->wait(*job);
    s.collect(out);
    for (ogg_page page; ogg_stream_flush(&s.stream, &page) != 0;) append(page, out);
    s.ok = false;
}

std::string encodeVorbis(const float* interleaved, size_t frames, float quality, int serial) {
    std::string out;
    VorbisEncoder encoder(quality, serial);
    encoder.write(interleaved, frames, out);
    encoder.finish(out);
    return out;
}

int encoderThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    cpu_set_t set;
    const int count = sched_getaffinity(0, sizeof set, &set) == 0
                          ? CPU_COUNT(&set)
                          : int(std::thread::hardware_concurrency());
    return std::clamp(count, 1, kMostThreads);
#endif
}

}  // namespace pt
