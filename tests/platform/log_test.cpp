// The log file of a player's window: lines go there and not to stderr, it is
// moved aside once it has grown to its limit, and it is never opened through a
// symlink or as anything but a regular file.
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Gives each test a folder of its own. The process id in its name keeps test programs running side
// by side apart, and anything left under the same name is removed first.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("plumtik-log-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The log's destination is shared by the whole process, so it goes back to stderr before
        // the folder that holds the file is deleted.
        pt::logToStderr();
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST_F(LogFileTest, LinesGoToTheFileAndNotToStderr) {
    const fs::path file = dir / "game.log";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // log opens the file.
    std::ofstream(file) << "an earlier run\n";
    ASSERT_TRUE(pt::logToFile(file.string()));
    ::testing::internal::CaptureStderr();
    pt::log("데이터저장");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(contents(file), "an earlier run\n데이터저장\n");
    EXPECT_EQ(pt::logLines().back(), "데이터저장") << "still kept for the dump";

    pt::logToStderr();
    ::testing::internal::CaptureStderr();
    pt::log("after");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "after\n");
}

TEST_F(LogFileTest, AFileAtItsLimitIsMovedAsideAtTheStartAndAsItGrows) {
    const fs::path file = dir / "game.log";
    // Exactly the limit, not one byte more: a file of this size is already moved aside when the
    // log opens.
    std::ofstream(file) << std::string(size_t(pt::kLogFileBytes), 'x');
    ASSERT_TRUE(pt::logToFile(file.string()));
    pt::log("a new run");
    EXPECT_EQ(contents(file), "a new run\n");
    EXPECT_EQ(fs::file_size(dir / "game.log.1"), size_t(pt::kLogFileBytes));

    const std::string line(999, 'y');
    // "a new run" and its newline make 10 bytes, and each further line is 999 characters and a
    // newline. The loop stops once the file has reached the limit, so the next line must begin a
    // new file.
    for (long written = 10; written < pt::kLogFileBytes; written += 1000) pt::log(line);
    pt::log("past the limit");
    EXPECT_EQ(contents(file), "past the limit\n");
    // The line that reaches the limit may run past it, but by less than its own 1000 bytes.
    EXPECT_LE(fs::file_size(dir / "game.log.1"), size_t(pt::kLogFileBytes) + 1000);
}

TEST_F(LogFileTest, ASymlinkOrAFifoInItsPlaceIsNotWrittenThrough) {
    const fs::path target = dir / "elsewhere";
    std::ofstream(target) << "keep\n";
    fs::create_symlink(target, dir / "link.log");
    ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0600), 0);
    for (const char* name : {"link.log", "fifo.log"}) {
        SCOPED_TRACE(name);
        ::testing::internal::CaptureStderr();
        // Capturing starts before this call because the refusal itself is reported on stderr,
        // ahead of the logged line.
        EXPECT_FALSE(pt::logToFile((dir / name).string()));
        pt::log("to stderr");
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("cannot write the log"), std::string::npos) << said;
        EXPECT_NE(said.find("to stderr\n"), std::string::npos) << said;
    }
    EXPECT_EQ(contents(target), "keep\n");
}
