#pragma once
// Saves the table as audio into the user's music folder without holding up the
// game: the game's own executable renders it (--export, on a copy of the save)
// in a process of its own, and the finished file is moved into the folder under
// a name that is new there. One at a time.
#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "platform/App.h"
#include "platform/Scene.h"

namespace plumtik {

class SoundscapeSaver {
public:
    // The scene receives the results; it must outlive the saver.
    SoundscapeSaver(pt::Scene& scene, const Options& options, std::string musicFolder);
    ~SoundscapeSaver();  // an export still running is stopped
    SoundscapeSaver(const SoundscapeSaver&) = delete;
    SoundscapeSaver& operator=(const SoundscapeSaver&) = delete;

    void save(double minutes, pt::App::SavedCall done);

private:
    std::string render(double minutes);  // the finished file in the music folder, or empty
    void finish(pt::App::SavedCall done, std::string path);

    pt::Scene& scene_;
    std::string program_, data_, cache_, assets_, music_;
    std::thread worker_;
    std::atomic<bool> busy_{false}, stopping_{false};
    std::atomic<pid_t> child_{0};
};

}  // namespace plumtik
