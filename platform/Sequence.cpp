/*
 * Parks suspended coroutines and resumes them on the scene's clock. A co_await hands its handle to
 * the scheduler of the owner's scene, which files it in the timed or the end-of-frame list. runDue
 * and runEndOfFrame move entries into a local batch, and resumeBatch continues them until they
 * wait again or end. A sequence whose owner has no scene is destroyed at that wait.
 */
#include "platform/Sequence.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace pt {

void Sequence::promise_type::unhandled_exception() noexcept {
    log("a timed sequence threw; the game cannot go on safely");
    std::terminate();
}

namespace {
Scheduler* schedulerOf(SequenceHandle handle) {
    Component* owner = handle.promise().owner;
    Scene* scene = owner ? owner->scene() : nullptr;
    return scene ? &scene->scheduler() : nullptr;
}
}  // namespace

void WaitSeconds::await_suspend(SequenceHandle handle) const {
    if (Scheduler* s = schedulerOf(handle)) {
        // The deadline counts from scene time: wait(0.05) asked at 2.0 is filed for 2.05.
        s->resumeAt(handle, s->now() + seconds);
    } else {
        logOnce("sequence-without-scene", "a timed sequence outside a scene was ended");
        // The awaiter itself lives in the coroutine frame, so nothing here may touch a member
        // after destroy().
        handle.destroy();
    }
}

void WaitEndOfFrame::await_suspend(SequenceHandle handle) const {
    if (Scheduler* s = schedulerOf(handle)) {
        s->resumeAtEndOfFrame(handle);
    } else {
        logOnce("sequence-without-scene", "a timed sequence outside a scene was ended");
        handle.destroy();
    }
}

Scheduler::~Scheduler() {
    for (auto& e : timed_) e.handle.destroy();
    for (auto& e : endOfFrame_) e.handle.destroy();
}

void Scheduler::resumeAt(SequenceHandle handle, double time) {
    timed_.push_back({handle, time, nextOrder_++});
}

void Scheduler::resumeAtEndOfFrame(SequenceHandle handle) {
    endOfFrame_.push_back({handle, now_, nextOrder_++});
}

void Scheduler::runDue() {
    // Half a microsecond of slack absorbs the rounding of summed frame times.
    const double due = now_ + 5e-7;
    std::vector<Entry> ready;
    for (auto& e : timed_)
        if (e.time <= due) ready.push_back(e);
    if (ready.empty()) return;
    // Taken out before any of them resumes: a resumed sequence may push into timed_ again, and its
    // new wait, even of zero seconds, is then left for the next runDue.
    std::erase_if(timed_, [due](const Entry& e) { return e.time <= due; });
    // Equal times fall back to filing order: of two entries at 1.0 with orders 4 and 7, 4 resumes
    // first.
    std::sort(ready.begin(), ready.end(), [](const Entry& a, const Entry& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
    resumeBatch(ready);
}

void Scheduler::resumeBatch(std::vector<Entry>& batch) {
    std::vector<Entry>* outer = running_;
    SequenceHandle outerCurrent = current_;
    running_ = &batch;
    for (size_t i = 0; i < batch.size(); ++i) {
        SequenceHandle h = batch[i].handle;
        if (!h) continue;  // cancelled by an earlier step of this batch
        current_ = h;
        h.resume();
        current_ = {};
    }
    running_ = outer;
    current_ = outerCurrent;
}

void Scheduler::runEndOfFrame() {
    std::vector<Entry> ready;
    // Swapped out so that a sequence awaiting endOfFrame() again lands in the emptied list and
    // runs next frame, not in this batch.
    ready.swap(endOfFrame_);
    resumeBatch(ready);
}

void Scheduler::cancel(const Component* owner) {
    // The step that is running now is never destroyed under its own feet.
    auto drop = [this, owner](std::vector<Entry>& list) {
        for (auto& e : list)
            if (e.handle && e.handle != current_ && e.handle.promise().owner == owner) {
                e.handle.destroy();
                e.handle = {};
            }
        std::erase_if(list, [](const Entry& e) { return !e.handle; });
    };
    drop(timed_);
    drop(endOfFrame_);
    if (running_) {
        for (auto& e : *running_)
            if (e.handle && e.handle != current_ && e.handle.promise().owner == owner) {
                e.handle.destroy();
                e.handle = {};
            }
    }
}

}  // namespace pt
