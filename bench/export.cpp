// The table saved as audio: the real executable's --export of a full table (six
// figurines, a stage and a music) for five minutes, process start to the finished
// file, as Ogg Opus on the helpers it picks for the processors it may use (run it
// under `taskset -c 0,1` for two) and as WAV beside it. The counter is minutes of
// audio per second of wall time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunQuietly.h"
#include "state/GameData.h"
#include "state/SaveFile.h"

namespace {

constexpr int kMinutes = 5;

void BM_Export(benchmark::State& state, const char* extension) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("plumtik-export-bench-" + std::to_string(getpid()));
    fs::create_directories(dir / "data");
    GameData record = newGameRecord();
    record.Tutorial = record.Tutorial2 = record.Tutorial3 = true;
    record.Slot = {"", "D25", "D26", "D27", "D28", "D29", "D30", "B05", "C05"};
    std::ofstream(dir / "data" / "plumtikdata.json") << toSaveText(record);

    const std::vector<std::string> args{PLUMTIK_BINARY_DIR "/plumtik-table",
                                        "--export",
                                        (dir / (std::string("table") + extension)).string(),
                                        "--minutes",
                                        std::to_string(kMinutes),
                                        "--data-dir",
                                        (dir / "data").string() + "/"};
    for (auto _ : state) {
        if (!bench::runQuietly(args)) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    state.counters["audio_min_per_s"] = benchmark::Counter(
        double(kMinutes) * double(state.iterations()), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_Export, ogg, ".ogg")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Export, wav, ".wav")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
