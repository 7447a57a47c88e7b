// Process start to the first presented frame, headless: the real executable
// builds the game's scene, draws its first frame and, with an empty script,
// ends there. The time includes the process's exit, so it bounds the start-up
// from above. PLUMTIK_GAME names another build of the game to time (an older
// one, beside its own assets), else this build's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RunQuietly.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("plumtik-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const char* other = std::getenv("PLUMTIK_GAME");
    const std::vector<std::string> args{
        other && *other ? other : PLUMTIK_BINARY_DIR "/plumtik-table",
        "--headless",
        "--script",
        "/dev/null",
        "--data-dir",
        (dir / "data").string(),
        "--cache-dir",
        (dir / "cache").string()};
    for (auto _ : state) {
        if (!bench::runQuietly(args)) {
            state.SkipWithError("plumtik-table did not start");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
