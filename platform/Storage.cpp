/*
 * Reads, replaces, deletes and sets aside whole files by path, and keeps a map of text preferences
 * on top of that. Reads go through one capped loop that yields bytes, absence or a reason.
 * Replacements go through a flushed temporary in the target's folder, then a rename, with a
 * watcher told at each stage. The preferences load through the first path and rewrite their whole
 * map through the second at every change, so opening must come before changes that are to be kept.
 */
#include "platform/Storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace pt {

namespace {
// An empty variable counts as unset. With HOME=/home/a and no cache variable the result is
// /home/a/.cache; without HOME either, it is /tmp/.cache.
std::string homeBased(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/" + fallback;
}

// One write may take fewer bytes than asked, say 6 of 10, so the loop goes on from the count done.
// Empty content succeeds without a write.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Built at first use, so it exists even for a caller that runs during static initialisation.
ReplaceWatcher& replaceWatcher() {
    static ReplaceWatcher watcher;
    return watcher;
}

void tell(const std::string& path, const std::string& bytes, ReplaceStage stage) {
    if (const ReplaceWatcher& watcher = replaceWatcher()) watcher(path, bytes, stage);
}

// Both the naming of temporaries and the sweep rely on this mark, so they must keep sharing it.
constexpr const char* kTempMark = ".tmp-";

// What writers killed mid-write left beside the file: temporaries of processes that are gone.
void sweepDeadTemporaries(const std::string& path) {
    const fs::path file(path);
    const std::string stem = file.filename().string() + kTempMark;
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    // A folder that cannot be opened yields an empty iteration here, not an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(stem, 0) != 0) continue;
        // The number ends at the next dash: for "save.json.tmp-4120-7" this gives 4120.
        const long pid = std::atol(name.c_str() + stem.size());
        // Signal 0 delivers nothing and only probes the process. Only ESRCH proves it gone; a
        // refusal for lack of permission means it still runs, so its file stays.
        if (pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            ::unlink(entry.path().c_str());
    }
}
}  // namespace

int createTemporary(const std::string& path, std::string& temp) {
    // Atomic, so threads of one process writing at once draw different numbers.
    static std::atomic<unsigned> writes{0};
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = path + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(++writes);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken is worth another try, with the next number; any other error
        // returns at once with errno still set for the caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void watchReplacements(ReplaceWatcher watcher) {
    replaceWatcher() = std::move(watcher);
}

AppFolders AppFolders::defaults() {
    return {homeBased("XDG_DATA_HOME", ".local/share") + "/plumtik-table",
            homeBased("XDG_CACHE_HOME", ".cache") + "/plumtik-table"};
}

void AppFolders::ensure() const {
    for (const std::string& dir : {data, cache}) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) log("cannot create folder " + dir + ": " + ec.message());
    }
}

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
    FileRead result;
    // Non-blocking: a FIFO opens at once and is then refused as what it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        // ENOENT also comes from a link whose target is gone. lstat looks at the link itself, so
        // its success means something is there; the error was saved first because this call may
        // change errno.
        result.missing = error == ENOENT && ::lstat(path.c_str(), &link) != 0;
        result.problem = std::strerror(error);
        return result;
    }
    const std::string cap = "over the cap of " + std::to_string(maxBytes) + " bytes";
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.problem = "not a regular file";
    } else if (uint64_t(info.st_size) > maxBytes) {
        result.problem = cap;
    } else {
        // Read to the end, which a file still growing may have moved past its size.
        std::string bytes;
        // The size was checked against the cap just above, which bounds this allocation.
        bytes.reserve(size_t(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) result.problem = std::strerror(errno);
            if (n <= 0) break;
            bytes.append(buffer, size_t(n));
            // Checked again while reading, since the file may grow after fstat; the excess held is
            // at most one buffer.
            if (bytes.size() > maxBytes) {
                result.problem = cap;
                break;
            }
        }
        // Bytes are handed over only after a complete read, so a partial one never passes for the
        // file's content.
        if (result.problem.empty()) result.bytes = std::move(bytes);
    }
    ::close(fd);
    return result;
}

std::optional<std::string> readFile(const std::string& path) {
    return readRegularFile(path, kMaxReadBytes).bytes;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool removeFile(const std::string& path) {
    std::error_code ec;
    // A file that is not there gives false without an error, so nothing is logged.
    bool removed = fs::remove(path, ec);
    if (ec) log("cannot remove " + path + ": " + ec.message());
    return removed;
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
    std::string temp;
    tell(path, bytes, ReplaceStage::Started);
    int fd = createTemporary(path, temp);
    if (fd < 0) {
        log("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the final name on
    // incomplete content.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // The close comes first in the expression so that it also runs after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        log("cannot write " + path + ": " + std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    tell(path, bytes, ReplaceStage::Written);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        log("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    std::string dir = fs::path(path).parent_path().string();
    if (int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // Runs once this write's own temporary has taken its final name.
    sweepDeadTemporaries(path);
    tell(path, bytes, ReplaceStage::Replaced);
    return true;
}

std::string moveAside(const std::string& path, const std::string& why) {
    for (int n = 1; n < 1000; ++n) {
        // Tries "x.unreadable", then "x.unreadable-2", and so on up to 999.
        std::string aside = path + "." + why + (n > 1 ? "-" + std::to_string(n) : "");
        if (fileExists(aside)) continue;
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (ec) {
            log("cannot move " + path + " aside: " + ec.message());
            return {};
        }
        return aside;
    }
    log("cannot move " + path + " aside: too many old copies");
    return {};
}

void Prefs::open(std::string path) {
    // Kept even when loading fails, so later changes are written to this path.
    path_ = std::move(path);
    values_.clear();
    FileRead read = readRegularFile(path_, kMaxDataFileBytes);
    // No file yet is the normal first start: the store is empty and nothing is logged.
    if (read.missing) return;
    nlohmann::json parsed =
        read.bytes ? nlohmann::json::parse(*read.bytes, nullptr, false) : nlohmann::json();
    bool good = parsed.is_object();
    // One value that is not a string rejects the whole file: {"a":"1","b":2} loads nothing, not
    // even "a".
    if (good)
        for (auto& [key, value] : parsed.items()) good = good && value.is_string();
    if (!good) {
        std::string aside = moveAside(path_, "unreadable");
        log("preferences unreadable" + (read.problem.empty() ? "" : " (" + read.problem + ")") +
            ", starting empty; the old file is " + (aside.empty() ? path_ : aside));
        return;
    }
    for (auto& [key, value] : parsed.items()) values_[key] = value.get<std::string>();
}

std::string Prefs::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Prefs::set(const std::string& key, const std::string& value) {
    values_[key] = value;
    flush();
}

void Prefs::deleteKey(const std::string& key) {
    // Deleting an absent key causes no write.
    if (values_.erase(key)) flush();
}

void Prefs::deleteAll() {
    values_.clear();
    flush();
}

bool Prefs::flush() const {
    // A store that was never opened lives in memory only and reports false here.
    if (path_.empty()) return false;
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, value] : values_) out[key] = value;
    return writeFileAtomic(path_, out.dump());
}

}  // namespace pt
