/*
 * Finds the user's pictures and music folders and saves new files without replacing existing ones.
 * The folders come from the desktop's user-dirs file, with a fallback under the home folder.
 * saveNewFile writes everything to a hidden temporary file, flushes it to disk and only then
 * claims the first free name, so the final name appears with its content complete. A failure is
 * logged, the temporary file is removed and an empty path is returned.
 */
#include "platform/PicturesFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/Log.h"

namespace pt {

namespace {

// The plain name counts as the first, so the last one tried ends in " (999)".
constexpr int kMostCopies = 999;

// A name of its own: something a folder can hold, that points nowhere else.
bool plainName(const std::string& name) {
    // The leading dot rules out "." and ".." along with hidden names; a NUL would cut the path
    // short in the system calls.
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // write may take only part of the bytes, hence the loop; a result of 0 counts as failure
        // so that it cannot spin.
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// The complete temporary file takes the final name only if nothing has it:
// renameat2 refuses to replace; where the file system cannot do that, a hard
// link does the same (and where the C library has no renameat2: the browser's).
// 0: done, EEXIST: taken, other: failed.
int claim(const std::string& temp, const std::string& final) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, final.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only these errors mean that the no-replace rename is unsupported and the link is worth
    // trying. EEXIST goes back to the caller, which tries the next number.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
    if (::link(temp.c_str(), final.c_str()) != 0) return errno;
    ::unlink(temp.c_str());
    return 0;
}

std::string numbered(const std::string& stem, int n, const std::string& extension) {
    return stem + (n > 1 ? " (" + std::to_string(n) + ")" : "") + "." + extension;
}

}  // namespace

std::string xdgUserFolder(const std::string& key, const std::string& fallback,
                          const std::string& home, const std::string& configHome) {
    std::ifstream dirs(configHome + "/user-dirs.dirs");
    const std::string prefix = "XDG_" + key + "_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        // The prefix ends in a quote, so the length test makes sure the closing quote is a second
        // one; without it the length taken below would wrap around.
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        // Five characters are "$HOME", so "$HOME/Music" becomes the home folder plus "/Music". Any
        // other value that is not absolute is passed over and the search goes on.
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) return home + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return home + "/" + fallback;
}

namespace {
std::string userFolder(const std::string& key, const std::string& fallback) {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Empty variables count as unset. With neither set, the configuration is looked for in
    // /tmp/.config.
    std::string homeDir = home && *home ? home : "/tmp";
    return xdgUserFolder(key, fallback, homeDir, config && *config ? config : homeDir + "/.config");
}
}  // namespace

std::string picturesFolder() {
    return userFolder("PICTURES", "Pictures");
}
std::string musicFolder() {
    return userFolder("MUSIC", "Music");
}

std::string saveNewFile(const std::string& folder, const std::string& stem,
                        const std::string& extension, const std::string& bytes) {
    if (!plainName(stem) || !plainName(extension)) {
        log("not saving under the name \"" + stem + "." + extension + "\"");
        return {};
    }
    struct stat info {};
    if (folder.empty() || ::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        log("no pictures folder at " + folder);
        return {};
    }
    // In the target folder itself, since neither a rename nor a hard link can cross file systems.
    std::string pattern = folder + "/." + stem + "-XXXXXX.part";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    // The 5 is the length of ".part", which follows the X's; mkstemps writes the chosen name into
    // the buffer, hence the writable copy.
    int fd = ::mkstemps(temp.data(), 5);
    if (fd < 0) {
        log("cannot save into " + folder + ": " + std::strerror(errno));
        return {};
    }
    const std::string tempPath = temp.data();
    // mkstemps makes the file readable by its owner alone, so the usual mode is set here.
    bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        log("cannot save into " + folder + ": " + std::strerror(errno));
        ::unlink(tempPath.c_str());
        return {};
    }
    int error = EEXIST;
    // Each name is claimed by trying it, not tested beforehand, so two programs saving at once
    // cannot both get it. "shot.png" is followed by "shot (2).png"; an error other than EEXIST
    // ends the search.
    for (int n = 1; n <= kMostCopies && error == EEXIST; ++n) {
        std::string path = folder + "/" + numbered(stem, n, extension);
        error = claim(tempPath, path);
        if (error == 0) return path;
        if (error != EEXIST) log("cannot save " + path + ": " + std::strerror(error));
    }
    if (error == EEXIST) log("every name for " + stem + " in " + folder + " is taken");
    ::unlink(tempPath.c_str());
    return {};
}

}  // namespace pt
