/*
 * Plays scripts on a session inside the test process, or starts programs as children whose
 * standard streams are files. The fixture gives each test a folder of its own, and play() creates
 * the session on its first call and keeps it, so a second script goes on where the first stopped.
 * runProgram waits for its child to end before it reads the output back, and runExecutable does
 * the same with the built game.
 */
#pragma once
// Plays scripts headless through the real session and script driver, in a
// fresh data folder per test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptDriver.h"
#include "app/Session.h"
#include "game/scene/GameScene.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so callers that must tell the two apart
// have to check for the file first.
inline std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

struct Outcome {
    int code = -1;
    std::string err;  // what the driver said
};

class Play : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("plumtik-e2e-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.cacheDir = (dir / "cache").string();
    }
    void TearDown() override {
        // The session ends before the folder goes, because its data and cache folders lie inside
        // it.
        session.reset();
        fs::remove_all(dir);
    }

    // Starts a session on the scene (the game's own by default) and plays the script in it.
    Outcome play(const std::string& script, const plumtik::SceneBuilder& build = buildGameScene) {
        Outcome out;
        // Once a session exists, build and any later change to options have no effect on it. Reset
        // the session first to start another.
        if (!session)
            session =
                std::make_unique<plumtik::Session>(options, PLUMTIK_BINARY_DIR "/assets", build);
        std::ostringstream err;
        out.code = plumtik::runScript(*session, script, err);
        out.err = err.str();
        return out;
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    plumtik::Options options;
    std::unique_ptr<plumtik::Session> session;
};

// Runs a program with these arguments and standard input; returns its exit code.
inline int runProgram(std::string program, std::vector<std::string> args, const std::string& input,
                      const fs::path& dir, std::string* err = nullptr, std::string* out = nullptr) {
    // The names are fixed, so a second run in the same dir overwrites the first one's output.
    fs::path in = dir / "stdin.txt", outFile = dir / "stdout.txt", errFile = dir / "stderr.txt";
    std::ofstream(in) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // These pointers lead into program and args, which are taken by value and outlive the spawn.
    // The program's path is argv[0], so args holds only what follows it.
    std::vector<char*> argv{program.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (err) *err = readAll(errFile);
    if (out) *out = readAll(outFile);
    // A child ended by a signal gives -1, and so does one that never started, since status then
    // keeps its first value, which does not count as a normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same with the real executable of the build.
inline int runExecutable(std::vector<std::string> args, const std::string& input,
                         const fs::path& dir, std::string* err = nullptr,
                         std::string* out = nullptr) {
    return runProgram(PLUMTIK_BINARY_DIR "/plumtik-table", std::move(args), input, dir, err, out);
}

}  // namespace e2e
