#include "platform/audio/OggOpusEncoder.h"

#include <ogg/ogg.h>
#include <opus/opus.h>
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/Clip.h"

namespace pt {

namespace {

static_assert(kMixRate == 48000, "Opus codes 48 kHz; another rate would need resampling first");

// In frames: an Opus packet (20 ms); the pieces handed to an encoder at a time; an
// encoder's share of a long sound; how long before its stretch the next encoder starts.
// Each is a whole number of the one before, so a piece never straddles a stretch.
constexpr int64_t kPacket = kMixRate / 50;
constexpr int64_t kPiece = 5 * kPacket;
constexpr int64_t kStretch = 30 * int64_t(kMixRate);
constexpr int64_t kLeadIn = kMixRate;
constexpr int kLargestPacket = 4000;

struct Settings {
    int bitrate, complexity;
};

// One libopus encoder over a stretch starting at frame `start`, keeping the packets from
// `firstKept` on (counted on the whole sound's packet grid).
class Job {
public:
    Job(const Settings& settings, int64_t start, int64_t firstKept)
        : next_(start / kPacket), firstKept_(firstKept) {
        int error = 0;
        encoder_ = opus_encoder_create(kMixRate, 2, OPUS_APPLICATION_AUDIO, &error);
        if (error != OPUS_OK) {
            encoder_ = nullptr;
            return;
        }
        opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(settings.bitrate));
        opus_encoder_ctl(encoder_, OPUS_SET_COMPLEXITY(settings.complexity));
        opus_encoder_ctl(encoder_, OPUS_SET_SIGNAL(OPUS_SIGNAL_MUSIC));
    }
    ~Job() {
        if (encoder_) opus_encoder_destroy(encoder_);
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    bool ok() const { return encoder_ && !failed_; }
    int lookahead() const {
        opus_int32 frames = 0;
        if (encoder_) opus_encoder_ctl(encoder_, OPUS_GET_LOOKAHEAD(&frames));
        return int(frames);
    }
    // A whole number of packets' frames.
    void encode(const float* interleaved, int64_t frames) {
        unsigned char packet[kLargestPacket];
        for (int64_t at = 0; at < frames && ok(); at += kPacket, ++next_) {
            const int bytes = opus_encode_float(encoder_, interleaved + 2 * at, int(kPacket),
                                                packet, kLargestPacket);
            if (bytes < 0) failed_ = true;
            if (bytes > 0 && next_ >= firstKept_)
                kept.push_back({reinterpret_cast<const char*>(packet), size_t(bytes)});
        }
    }

    std::deque<std::vector<float>> pieces;  // waiting for a helper
    bool closed = false, done = false;
    std::vector<std::string> kept;  // the packets that go in the stream, in order

private:
    OpusEncoder* encoder_ = nullptr;
    int64_t next_, firstKept_;
    bool failed_ = false;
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
    void close(Job& job) {
        std::lock_guard lock(m_);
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
                job->encode(piece.data(), int64_t(piece.size() / 2));
                lock.lock();
                waiting_ -= int64_t(piece.size() / 2);
                progress_.notify_all();
            }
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

void append(const ogg_page& page, std::string& out) {
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

void putLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

}  // namespace

struct OggOpusEncoder::State {
    Settings settings{};
    bool ok = false, headersOut = false;
    int preSkip = 0;
    std::vector<std::string> comments;
    ogg_stream_state stream;
    int64_t packetNo = 0, granule = 0;
    std::optional<std::string> held;   // the newest packet, until it is known not to be the last
    std::unique_ptr<Helpers> helpers;  // none: the jobs are done within write and finish
    std::deque<std::shared_ptr<Job>> fed, unwritten;  // the jobs taking frames now; all unwritten

    std::vector<float> pending;  // the frames since the last whole piece
    int64_t given = 0;           // frames handed out in pieces
    int64_t seam = kStretch;     // where the next encoder's packets take over

    void begin(int64_t start, int64_t firstKept) {
        auto job = std::make_shared<Job>(settings, start, firstKept);
        fed.push_back(job);
        unwritten.push_back(job);
        if (helpers) helpers->start(job);
    }
    void give(Job& job, std::vector<float> piece) {
        if (helpers)
            helpers->give(job, std::move(piece));
        else
            job.encode(piece.data(), int64_t(piece.size() / 2));
    }
    void close(Job& job) {
        if (helpers)
            helpers->close(job);
        else
            job.done = true;
    }
    // A piece at `given` goes to each encoder whose frames it is among.
    void dispatch(std::vector<float> piece) {
        if (given == seam - kLeadIn) begin(given, seam / kPacket);
        if (given == seam) {
            close(*fed.front());
            fed.pop_front();
            seam += kStretch;
        }
        given += int64_t(piece.size() / 2);
        for (size_t i = 0; i + 1 < fed.size(); ++i) give(*fed[i], piece);
        give(*fed.back(), std::move(piece));
    }
    void write(const float* interleaved, int64_t frames) {
        while (frames > 0) {
            const int64_t n = std::min(frames, kPiece - int64_t(pending.size() / 2));
            pending.insert(pending.end(), interleaved, interleaved + 2 * n);
            interleaved += 2 * n;
            frames -= n;
            if (int64_t(pending.size() / 2) == kPiece) dispatch(std::exchange(pending, {}));
        }
    }
    void packetIn(std::string& bytes, int64_t granulePos, bool first, bool last) {
        ogg_packet op{};
        op.packet = reinterpret_cast<unsigned char*>(bytes.data());
        op.bytes = long(bytes.size());
        op.b_o_s = first;
        op.e_o_s = last;
        op.granulepos = granulePos;
        op.packetno = packetNo++;
        ogg_stream_packetin(&stream, &op);
    }
    void audioPacket(std::string& bytes, int64_t granulePos, bool last, std::string& out) {
        packetIn(bytes, granulePos, false, last);
        for (ogg_page page; ogg_stream_pageout(&stream, &page) != 0;) append(page, out);
    }
    // The finished jobs' packets, in order, as pages; the newest is held back.
    void collect(std::string& out) {
        while (!unwritten.empty() &&
               (helpers ? helpers->done(*unwritten.front()) : unwritten.front()->done)) {
            for (std::string& p : unwritten.front()->kept) {
                if (held) audioPacket(*held, granule += kPacket, false, out);
                held = std::move(p);
            }
            ok = ok && unwritten.front()->ok();
            unwritten.pop_front();
        }
    }
    void headers(std::string& out) {
        std::string head = "OpusHead";
        head.push_back(1);  // version
        head.push_back(2);  // channels
        putLE(head, uint32_t(preSkip), 2);
        putLE(head, uint32_t(kMixRate), 4);
        putLE(head, 0, 2);  // output gain
        head.push_back(0);  // mapping family: mono or stereo
        std::string tags = "OpusTags";
        const std::string vendor = opus_get_version_string();
        putLE(tags, uint32_t(vendor.size()), 4);
        tags += vendor;
        putLE(tags, uint32_t(comments.size()), 4);
        for (const std::string& c : comments) {
            putLE(tags, uint32_t(c.size()), 4);
            tags += c;
        }
        // Each header stands on pages of its own, as players expect.
        for (std::string* packet : {&head, &tags}) {
            packetIn(*packet, 0, packet == &head, false);
            for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) append(page, out);
        }
        headersOut = true;
    }
};

OggOpusEncoder::OggOpusEncoder(int bitrate, int complexity, int serial, int threads)
    : s_(std::make_unique<State>()) {
    s_->settings = {bitrate, complexity};
    ogg_stream_init(&s_->stream, serial);
    if (threads > 0) s_->helpers = std::make_unique<Helpers>(threads, threads * kStretch);
    s_->begin(0, 0);
    // Asked before any frame is given, so no helper is at the encoder yet.
    const Job& first = *s_->fed.front();
    if (!first.ok()) return;
    s_->preSkip = first.lookahead();
    s_->ok = true;
}

OggOpusEncoder::~OggOpusEncoder() {
    s_->helpers.reset();  // before the jobs they work on
    ogg_stream_clear(&s_->stream);
}

bool OggOpusEncoder::ok() const {
    return s_->ok;
}

void OggOpusEncoder::tag(const std::string& field, const std::string& value) {
    if (s_->ok && !s_->headersOut && !value.empty()) s_->comments.push_back(field + "=" + value);
}

void OggOpusEncoder::write(const float* interleaved, size_t frames, std::string& out) {
    State& s = *s_;
    if (!s.ok) return;
    if (!s.headersOut) s.headers(out);
    s.write(interleaved, int64_t(frames));
    s.collect(out);
}

bool OggOpusEncoder::finish(std::string& out) {
    State& s = *s_;
    if (!s.ok) return false;
    write(nullptr, 0, out);  // a sound of no frames still gets its headers
    // Silence after the end, for the encoder's look-ahead and the last packet's rest; a
    // player stops at the last packet's granule position.
    const int64_t frames = s.given + int64_t(s.pending.size() / 2);
    const int64_t packets = (frames + s.preSkip + kPacket - 1) / kPacket;
    while (s.given < packets * kPacket) {
        s.pending.resize(size_t(2 * std::min(kPiece, packets * kPacket - s.given)));
        s.dispatch(std::exchange(s.pending, {}));
    }
    for (const auto& job : s.fed) s.close(*job);
    if (s.helpers)
        for (const auto& job : s.unwritten) s.helpers->wait(*job);
    s.collect(out);
    if (s.held) s.audioPacket(*s.held, frames + s.preSkip, true, out);
    for (ogg_page page; ogg_stream_flush(&s.stream, &page) != 0;) append(page, out);
    const bool whole = s.ok;
    s.ok = false;
    return whole;
}

int encoderThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    constexpr int kMostThreads = 4;  // each runs a stretch ahead: 12 MB of sound waiting for it
    cpu_set_t set;
    const int count = sched_getaffinity(0, sizeof set, &set) == 0
                          ? CPU_COUNT(&set)
                          : int(std::thread::hardware_concurrency());
    return std::clamp(count, 1, kMostThreads);
#endif
}

}  // namespace pt
