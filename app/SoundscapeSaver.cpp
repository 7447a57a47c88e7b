#include "app/SoundscapeSaver.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Log.h"
#include "platform/PicturesFolder.h"
#include "platform/Storage.h"
#include "state/DataManager.h"
#include "state/SaveFile.h"
#include "table/SoundscapeTitle.h"

extern char** environ;

namespace plumtik {

namespace {

std::string ownExecutable() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : std::string();
}

// Runs the program with exactly these arguments, no shell, its output to nowhere.
// Returns its exit code, or -1 when it could not start or was stopped.
int runQuietly(std::vector<std::string> args, std::atomic<pid_t>& child,
               const std::atomic<bool>& stopping) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    child = pid;
    // Background work: it encodes on every processor, below the game's frames and sound (its
    // helper threads, started once the table plays, take this on).
    setpriority(PRIO_PROCESS, id_t(pid), 10);
    if (stopping)
        kill(pid, SIGKILL);  // the game closed while it started (SDL turns SIGTERM into a quit it
                             // would not read)
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    child = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A game stopped while it saved (killed, or the machine switched off) leaves its
// export's file in the cache, a few megabytes that nothing reads: each save takes
// away those of games that no longer run ("soundscape-PID.ogg", the export's temporary beside
// it, and the export's data folder "soundscape-PID.data").
void sweepStoppedGames(const std::string& cache) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(cache, ec)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view kStem = "soundscape-";
        if (name.rfind(kStem, 0) != 0) continue;
        const pid_t pid = pid_t(std::atol(name.c_str() + kStem.size()));
        if (pid > 0 && pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

// The export's own copy, gone once it has run: written plainly, not kept the way
// the game's files are (atomically, and watched by the soak as kept).
bool writeScratch(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out.flush());
}

}  // namespace

SoundscapeSaver::SoundscapeSaver(pt::Scene& scene, const Options& options, std::string musicFolder)
    : scene_(scene),
      program_(options.executable.empty() ? ownExecutable() : options.executable),
      assets_(options.assets),
      music_(std::move(musicFolder)),
      saveName_(DataManager::Instance().GameDataFileName) {
    pt::AppFolders folders = pt::AppFolders::defaults();
    data_ = options.dataDir.empty() ? folders.data : options.dataDir;
    cache_ = options.cacheDir.empty() ? folders.cache : options.cacheDir;
}

SoundscapeSaver::~SoundscapeSaver() {
    stopping_ = true;
    if (pid_t pid = child_) kill(pid, SIGKILL);
    if (worker_.joinable()) worker_.join();
}

void SoundscapeSaver::save(double minutes, std::string record, pt::App::SavedCall done) {
    if (busy_.exchange(true)) return finish(std::move(done), {});
    if (worker_.joinable()) worker_.join();  // the last one has finished: busy was false
    worker_ =
        std::thread([this, minutes, record = std::move(record), done = std::move(done)]() mutable {
            std::string path = render(minutes, record);
            busy_ = false;
            finish(std::move(done), std::move(path));
        });
}

std::string SoundscapeSaver::render(double minutes, const std::string& record) {
    std::error_code ec;
    std::filesystem::create_directories(cache_, ec);
    sweepStoppedGames(cache_);
    const std::string stem = cache_ + "/soundscape-" + std::to_string(getpid());
    const std::string part = stem + ".ogg";
    // The table as the game holds it now, with the player's preferences beside it.
    const std::string table = stem + ".data/";
    std::filesystem::remove_all(table, ec);
    std::filesystem::create_directories(table, ec);
    const auto prefs =
        pt::fileExists(data_ + "/prefs.json") ? pt::readFile(data_ + "/prefs.json") : std::nullopt;
    const bool written = writeScratch(table + saveName_, record) &&
                         (!prefs || writeScratch(table + "prefs.json", *prefs));
    std::vector<std::string> args = {
        program_, "--export", part, "--minutes", std::to_string(minutes), "--data-dir", table};
    if (!assets_.empty()) args.insert(args.end(), {"--assets", assets_});
    const int code = args[0].empty() || !written ? -1 : runQuietly(args, child_, stopping_);
    std::filesystem::remove_all(table, ec);
    auto bytes = code == 0 ? pt::readFile(part) : std::nullopt;
    // The file, and what a stopped export left beside it ("NAME.tmp-PID-N").
    for (const auto& entry : std::filesystem::directory_iterator(cache_, ec))
        if (entry.path().filename().string().rfind(std::filesystem::path(part).filename().string(),
                                                   0) == 0)
            std::filesystem::remove(entry.path(), ec);
    if (!bytes) {
        pt::log("the table could not be saved as audio (export exit " + std::to_string(code) + ")");
        return {};
    }
    std::filesystem::create_directories(music_, ec);
    const auto parsed = parseSaveText(record);
    return pt::saveNewFile(music_, parsed ? soundscapeFileStem(parsed->data) : kSoundscapeArtist,
                           "ogg", *bytes);
}

void SoundscapeSaver::finish(pt::App::SavedCall done, std::string path) {
    if (done) scene_.post([done = std::move(done), path = std::move(path)] { done(path); });
}

}  // namespace plumtik
