#pragma once
// Saves the table as audio into the user's music folder without holding up the
// game: the game's own executable renders it (--export) in a process of its own,
// from the record the game hands over (written with the preferences into a data
// folder of the export's own in the cache), and the finished file is moved into
// the music folder under a name that is new there. One at a time.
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

    // `record`: the game's record in its save file's form, the table to render.
    void save(double minutes, std::string record, pt::App::SavedCall done);

private:
    // The finished file in the music folder, named after the record's table, or empty.
    std::string render(double minutes, const std::string& record);
    void finish(pt::App::SavedCall done, std::string path);

    pt::Scene& scene_;
    std::string program_, data_, cache_, assets_, music_, saveName_;
    std::thread worker_;
    std::atomic<bool> busy_{false}, stopping_{false};
    std::atomic<pid_t> child_{0};
};

}  // namespace plumtik
