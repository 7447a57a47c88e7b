/*
 * Holds an exclusive flock on a file in the data folder for as long as the descriptor in fd_ stays
 * open; take stores it only on success, and release or the destructor closes it.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pt {

FolderLock::~FolderLock() {
    release();
}

FolderLock::Result FolderLock::take(const std::string& folder, std::string* why) {
    // Any lock already held goes first, so a take that fails leaves nothing held, even for the
    // same folder.
    release();
    const std::string path = folder + "/" + kFileName;
    // Close-on-exec: a program the game starts (the export) holds no copy of it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = "cannot lock " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (why)
            *why = error == EWOULDBLOCK ? "another game holds " + path
                                        : "cannot lock " + path + ": " + std::strerror(error);
        return error == EWOULDBLOCK ? Result::TakenByAnother : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing lets the lock go
    fd_ = -1;
}

}  // namespace pt
