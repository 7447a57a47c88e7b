// Process start to the first presented frame, headless: the real executable
// builds the game's scene, draws its first frame and, with an empty script,
// ends there. The time includes the process's exit, so it bounds the start-up
// from above.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("plumtik-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string program = PLUMTIK_BINARY_DIR "/plumtik-table";
    std::vector<std::string> args{program,       "--headless",
                                  "--script",    "/dev/null",
                                  "--data-dir",  (dir / "data").string(),
                                  "--cache-dir", (dir / "cache").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("plumtik-table did not start");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
