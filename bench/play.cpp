// Peak memory of an hour of play: the soak's random player plays the whole game
// headless for one hour of game time in a process of its own, without a kill, and
// the process's high-water mark of resident memory is the figure (peak_MB). The
// seed (state.range(0)) decides the hour's steps; with state.range(1) each step's
// frame is drawn, as a window would show the player every page it opens (headless,
// a frame is drawn only for a shot or the game's own capture).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "Life.h"
#include "game/scene/GameScene.h"

namespace {

namespace fs = std::filesystem;

// The "end" line of a life: the local clock, the seconds played, the peak in kilobytes.
bool readEnd(int fd, double& played, long& kilobytes) {
    std::string all;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, size_t(n));
    const size_t at = all.rfind("end ");
    if (at == std::string::npos) return false;
    long long ticks = 0;
    std::istringstream(all.substr(at + 4)) >> ticks >> played >> kilobytes;
    return true;
}

void BM_PeakMemoryOfAnHourOfPlay(benchmark::State& state) {
    const fs::path root =
        fs::temp_directory_path() / ("plumtik-bench-play-" + std::to_string(::getpid()));
    soak::LifeSetup setup{(root / "data").string(),
                          (root / "cache").string(),
                          (root / "pictures").string(),
                          (root / "music").string(),
                          PLUMTIK_BINARY_DIR "/assets",
                          PLUMTIK_BINARY_DIR "/plumtik-table",
                          buildGameScene};
    soak::LifePlan plan;
    plan.steps = 1'000'000;
    plan.playSeconds = 3600;
    plan.seed = uint64_t(state.range(0));
    plan.drawSteps = state.range(1) != 0;
    plan.clockStart = pt::ticksFromLocal(2027, 4, 1, 8, 30);
    for (auto _ : state) {
        fs::remove_all(root);
        for (const std::string& dir : {setup.pictures, setup.music}) fs::create_directories(dir);
        int fds[2];
        if (::pipe(fds) != 0) return state.SkipWithError("no pipe");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::freopen("/dev/null", "w", stderr);
            soak::playLife(plan, setup, fds[1]);
        }
        ::close(fds[1]);
        double played = 0;
        long kilobytes = 0;
        const bool ended = readEnd(fds[0], played, kilobytes);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return state.SkipWithError("the hour did not play through");
        // The player's data reset quits the game: that seed's hour is not a whole one.
        if (played < plan.playSeconds)
            return state.SkipWithError("the game quit before the hour was up");
        state.counters["peak_MB"] = double(kilobytes) / 1024;
        state.counters["played_s"] = played;
    }
    fs::remove_all(root);
}
BENCHMARK(BM_PeakMemoryOfAnHourOfPlay)
    ->ArgNames({"seed", "drawn"})
    ->ArgsProduct({{1, 3, 4, 5}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
