/*
 * Looks pictures up by path, decodes the missing ones and drops old ones to stay near a byte
 * budget. Whoever decodes, a caller in get or the thread in run, follows the same course: mark the
 * entry as decoding, make room, decode without the lock, then store under it. One mutex guards the
 * entries, the job queue and the counters. Starting and stopping the thread is not under that
 * mutex, so decodeInBackground must not run alongside get.
 */
#include "platform/Pictures.h"

#include <algorithm>
#include <new>

#include "platform/Log.h"

namespace pt {

PictureCache::~PictureCache() {
    decodeInBackground(false);
}

std::shared_ptr<const Picture> PictureCache::get(const std::string& path, bool* pending) {
    std::unique_lock lock(mutex_);
    // The entry is looked up anew after each wait, since it may have been stored and dropped again
    // meanwhile.
    for (;;) {
        Entry& entry = entries_[path];
        entry.lastUsed = ++clock_;
        entry.lastStep = steps_;
        // A failed file gives none with *pending untouched, which tells it from one still being
        // decoded; the caller must set the flag to false beforehand.
        if (entry.picture || entry.failed) return entry.picture;
        if (pending && thread_.joinable()) {
            if (!entry.queued && !entry.decoding) {
                entry.queued = true;
                jobs_.push_back(path);
                wake_.notify_one();
            }
            *pending = true;
            return nullptr;
        }
        if (!entry.decoding) break;
        // The thread has it in hand: decoding it twice would only be slower.
        decoded_.wait(lock);
    }
    // Decoded here; the thread skips it if it was queued.
    Entry& entry = entries_[path];
    entry.queued = false;
    entry.decoding = true;
    // Other callers can go on during the slow decode, and makeRoomFor takes this same
    // non-recursive mutex itself.
    lock.unlock();
    makeRoomFor(path);
    std::shared_ptr<const Picture> picture = decode(path);
    lock.lock();
    store(path, picture);
    return picture;
}

std::shared_ptr<const Picture> PictureCache::decode(const std::string& path) {
    std::string error;
    // Running out of memory costs one picture; on the decoding thread an exception that escaped
    // would end the program.
    try {
        if (auto picture = decodePicture(path, &error))
            return std::make_shared<const Picture>(std::move(*picture));
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    log("cannot use the picture " + path + ": " + error);
    return nullptr;
}

void PictureCache::store(const std::string& path, std::shared_ptr<const Picture> picture) {
    Entry& entry = entries_[path];
    entry.decoding = false;
    entry.lastUsed = ++clock_;
    entry.lastStep = steps_;
    // A failure is remembered until clear(), because trim and step drop only entries that hold a
    // picture.
    entry.failed = !picture;
    if (picture) bytes_ += picture->pixels.size();
    entry.picture = std::move(picture);
    trim(path);
    decoded_.notify_all();
}

void PictureCache::makeRoomFor(const std::string& path) {
    const auto header = readPictureHeader(path);
    // Four bytes a pixel, as decoding gives RGBA: 1920 x 1080 needs 8294400. An unreadable header
    // asks for no room, and the decode then reports the reason.
    const size_t bytes = header ? size_t(header->width) * size_t(header->height) * 4 : 0;
    std::lock_guard lock(mutex_);
    trim(path, bytes);
}

void PictureCache::trim(const std::string& keep, size_t room) {
    // Room is capped at the budget, so a picture larger than all of it empties the cache of the
    // others rather than asking for the impossible. Once stored it is the one to keep, no other is
    // left to drop, and it stays although over budget.
    while (bytes_ + std::min(room, budget_) > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.picture && it->first != keep &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) return;
        bytes_ -= oldest->second.picture->pixels.size();
        entries_.erase(oldest);
    }
}

void PictureCache::run() {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(mutex_);
            // Cleared only after the last picture was stored, and set in the same locked stretch
            // that takes a job, so finish() cannot see an idle thread with work in hand.
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            path = std::move(jobs_.front());
            jobs_.pop_front();
            auto it = entries_.find(path);
            if (it == entries_.end() || !it->second.queued)
                continue;  // taken by a caller that could not wait
            it->second.queued = false;
            it->second.decoding = true;
            busy_ = true;
        }
        makeRoomFor(path);
        std::shared_ptr<const Picture> picture = decode(path);
        std::lock_guard lock(mutex_);
        store(path, std::move(picture));
    }
}

void PictureCache::decodeInBackground(bool on) {
    if (on == thread_.joinable()) return;
    if (on) {
        thread_ = std::thread([this] { run(); });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        // A flag left set would make a later get believe the file was already handed over, and it
        // would never be queued again.
        for (auto& [path, entry] : entries_) entry.queued = false;
    }
    wake_.notify_one();
    // Joined without the lock, which the thread needs to store the picture it is still decoding.
    thread_.join();
    stopping_ = false;
}

void PictureCache::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

void PictureCache::clear() {
    // A file handed to the thread before this call is stored first, so its old pixels do not land
    // after the wipe.
    finish();
    std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = 0;
}

void PictureCache::step() {
    std::lock_guard lock(mutex_);
    ++steps_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        // A picture last asked for at step 100 is kept through step 160 and goes at 161.
        if (e.picture && steps_ - e.lastStep > kIdleSteps) {
            bytes_ -= e.picture->pixels.size();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureCache::setBudget(size_t bytes) {
    std::lock_guard lock(mutex_);
    budget_ = bytes;
    trim({});
}

size_t PictureCache::budget() const {
    std::lock_guard lock(mutex_);
    return budget_;
}

size_t PictureCache::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

}  // namespace pt
