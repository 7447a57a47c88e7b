#pragma once
// One running game per data folder: two copies on one folder would save their
// records over each other's. The lock is the system's own on a file in the folder,
// so it goes with the process however that ends (a killed game leaves none).
#include <string>

namespace pt {

class FolderLock {
public:
    enum class Result { Held, TakenByAnother, Unavailable };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of the folder (which must exist), never waiting. Unavailable:
    // the lock file cannot be made (a read-only folder); `why` says so.
    Result take(const std::string& folder, std::string* why = nullptr);
    void release();
    bool held() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "running.lock";

private:
    int fd_ = -1;
};

}  // namespace pt
