#pragma once
// Decodes sound files on a thread of its own, so that a page showing its sounds
// for the first time never waits for them: each clip is handed out empty and
// marked ready once its samples are in.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio/Clip.h"

namespace pt {

// Decodes the file into `into`, which is not ready, and marks it ready: with no
// samples (a silent clip and one log line) when the file cannot be read.
void decodeInto(const std::string& path, Clip& into);

class ClipDecoder {
public:
    ClipDecoder();
    ~ClipDecoder();  // work not yet started is dropped; its clips stay silent
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // `into` must not be ready; it becomes ready with the file's samples, or with
    // none (a silent clip and one log line) when the file cannot be read.
    void decode(std::string path, std::shared_ptr<Clip> into);
    // Blocks until every clip asked for so far is ready.
    void finish();

private:
    struct Job {
        std::string path;
        std::shared_ptr<Clip> into;
    };
    void run();
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;
};

}  // namespace pt
