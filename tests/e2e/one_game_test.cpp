// One running game per data folder: two copies on one folder once saved their
// records over each other's, undoing purchases.
#include <signal.h>
#include <unistd.h>

#include <algorithm>

#include "E2eFixture.h"
#include "platform/FolderLock.h"

using namespace e2e;

namespace {
// A game that holds the folder's lock and is then killed, or a game still running.
pid_t holderOf(const std::string& folder) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        pt::FolderLock lock;
        const char held = lock.take(folder) == pt::FolderLock::Result::Held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    char held = 'n';
    close(ready[1]);
    if (read(ready[0], &held, 1) != 1 || held != 'y') held = 'n';
    close(ready[0]);
    return held == 'y' ? child : -1;
}
}  // namespace

TEST_F(Play, ASecondGameOnTheSameFolderSaysSoInOneLineAndExitsThree) {
    const std::vector<std::string> args = {
        "--headless", "--data-dir", options.dataDir, "--cache-dir", options.cacheDir,
        "--script",   "-"};
    ASSERT_EQ(play("wait 0.1").code, 0);  // this game holds the folder
    std::string err;
    EXPECT_EQ(runExecutable(args, "quit\n", dir, &err), 3);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("already running on the data folder " + options.dataDir), std::string::npos)
        << err;
    EXPECT_THROW(plumtik::Session(options, PLUMTIK_BINARY_DIR "/assets", buildGameScene),
                 plumtik::AlreadyRunning)
        << "in the same process too";

    session.reset();
    EXPECT_EQ(runExecutable(args, "quit\n", dir, &err), 0)
        << "a game that ended lets the folder go: " << err;

    // SIGKILL gives the game no time to tidy: the lock goes with the process all the same.
    const pid_t holder = holderOf(options.dataDir);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(runExecutable(args, "quit\n", dir, &err), 3) << err;
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(runExecutable(args, "quit\n", dir, &err), 0) << "no stale lock: " << err;
}
