/*
 * Decodes queued sound files one at a time, in the order asked, on a worker thread. decode() adds
 * a job under the mutex and wakes run(), which decodes it with the mutex released, so callers can
 * go on queueing. Coming back for the next job, run() wakes finish().
 */
#include "platform/audio/ClipDecoder.h"

#include <new>

#include "platform/Log.h"
#include "platform/audio/Vorbis.h"

namespace pt {

void decodeInto(const std::string& path, Clip& into) {
    std::string error;
    try {
        if (auto decoded = loadClip(path, &error)) {
            into.pcm = std::move(decoded->pcm);
            into.channels = decoded->channels;
            into.scale = decoded->scale;
        }
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    if (!error.empty()) log("cannot use the sound " + path + ": " + error);
    // Stored last, on failure too: the release pairs with the acquire in ready(), so whoever sees
    // true also sees the fields filled above.
    into.loaded.store(true, std::memory_order_release);
}

ClipDecoder::ClipDecoder() : thread_([this] { run(); }) {}

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void ClipDecoder::decode(std::string path, std::shared_ptr<Clip> into) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), std::move(into)});
    }
    wake_.notify_one();
}

void ClipDecoder::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

void ClipDecoder::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so finish() never takes an empty queue for
            // finished work.
            busy_ = true;
        }
        decodeInto(job.path, *job.into);
    }
}

}  // namespace pt
