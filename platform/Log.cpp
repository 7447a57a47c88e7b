/*
 * Keeps the latest log lines in memory and writes each new one to a file or, with none open, to
 * stderr. One mutex guards the kept lines, the running total, the open file and the keys already
 * logged. A caller takes a mark from logCount and later passes it to logLinesSince to get what
 * came in between.
 */
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>

namespace pt {
namespace {
std::mutex mutex;
std::deque<std::string>& lines() {
    static std::deque<std::string> kept;
    return kept;
}
size_t total = 0;

struct LogFile {
    std::string path;
    FILE* file = nullptr;
    long bytes = 0;
};
LogFile logFile;

// Opens the file for appending, moving it aside first when it has grown too big.
FILE* openLog(const std::string& path, long& bytes) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= kLogFileBytes)
        std::rename(path.c_str(), (path + ".1").c_str());
    // O_NONBLOCK keeps the open from waiting on a FIFO; the fstat below then checks what was
    // really opened, as the path may have changed since lstat.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return nullptr;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    bytes = long(info.st_size);
    FILE* file = ::fdopen(fd, "a");
    if (!file) ::close(fd);
    return file;
}
std::set<std::string, std::less<>>& onceKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
}  // namespace

void log(std::string_view line) {
    std::lock_guard lock(mutex);
    lines().emplace_back(line);
    ++total;
    if (lines().size() > kKeptLogLines) lines().pop_front();
    if (logFile.file && logFile.bytes >= kLogFileBytes) {
        std::fclose(logFile.file);
        // If reopening fails the file is null, so this line and later ones go to stderr.
        logFile.file = openLog(logFile.path, logFile.bytes);
    }
    FILE* out = logFile.file ? logFile.file : stderr;
    std::fprintf(out, "%.*s\n", int(line.size()), line.data());
    std::fflush(out);
    if (out != stderr) logFile.bytes += long(line.size()) + 1;
}

bool logToFile(const std::string& path) {
    std::lock_guard lock(mutex);
    long bytes = 0;
    // Opened before the old file is closed, so a failure keeps the log that is already open.
    FILE* file = openLog(path, bytes);
    if (!file) {
        std::fprintf(stderr, "cannot write the log %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    if (logFile.file) std::fclose(logFile.file);
    logFile = {path, file, bytes};
    return true;
}

void logToStderr() {
    std::lock_guard lock(mutex);
    if (logFile.file) std::fclose(logFile.file);
    logFile = {};
}

std::vector<std::string> logLines() {
    std::lock_guard lock(mutex);
    return {lines().begin(), lines().end()};
}

size_t logCount() {
    std::lock_guard lock(mutex);
    return total;
}

std::vector<std::string> logLinesSince(size_t mark) {
    std::lock_guard lock(mutex);
    // Capped by how many lines are still kept: with 1000 logged, 200 kept and a mark of 700, 300
    // came in but 200 are returned. A mark beyond the total gives none.
    const size_t after = std::min(total - std::min(mark, total), lines().size());
    return {lines().end() - std::ptrdiff_t(after), lines().end()};
}

void logOnce(std::string_view key, std::string_view line) {
    {
        // This block must end before log is called, because log takes the same non-recursive
        // mutex.
        std::lock_guard lock(mutex);
        if (onceKeys().count(key)) return;
        onceKeys().emplace(key);
    }
    log(line);
}

}  // namespace pt
