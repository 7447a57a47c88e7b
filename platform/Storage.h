#pragma once
// Files of the game: the app's folders, atomic replacement, the preference store.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pt {

// The private data folder and the cache folder, without a trailing separator.
struct AppFolders {
    std::string data;
    std::string cache;
    // Per-user folders of the desktop (XDG data and cache homes).
    static AppFolders defaults();
    // Creates both folders if missing; logs a failure.
    void ensure() const;
};

// The game's own data files (the save, the preferences, the presets, the window's
// place) are small: anything larger is not one of them.
constexpr size_t kMaxDataFileBytes = size_t(8) << 20;
// Any other file read whole (a capture, a finished soundscape).
constexpr size_t kMaxReadBytes = size_t(256) << 20;

// What reading a file gave: its bytes, or that nothing is there, or why not.
struct FileRead {
    std::optional<std::string> bytes;
    bool missing = false;  // nothing at all under the name (a dangling link is something)
    std::string problem;   // otherwise why there are no bytes
};
// Reads a regular file of at most maxBytes, never blocking: a FIFO, a device, a
// folder (or a link to one) or a larger file is refused before anything is
// allocated for it.
FileRead readRegularFile(const std::string& path, size_t maxBytes);
// The bytes of readRegularFile within kMaxReadBytes.
std::optional<std::string> readFile(const std::string& path);
// Writes beside the file under a name of this write's own (the process and a
// count), flushes, renames over it: a crash leaves the old or the new file whole,
// two writers never share a temporary, and a link planted at either name is never
// followed (the rename replaces the link itself). Temporaries that killed writers
// left beside the file go with the next replacement. A failure is logged and
// returns false; the old file is then untouched.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
// The temporary of such a write, for a writer that streams into it and renames it
// itself: a new file "PATH.tmp-PID-N" (its name in `temp`), opened for writing,
// never one already there or a link. -1 with errno on failure.
int createTemporary(const std::string& path, std::string& temp);
// Sees every atomic replacement: as the file beside it is opened, once the new
// bytes are flushed there, and once they are in its place. The soak checks each
// version of the save that a crash could leave, knows what a kill mid-write may
// leave beside a file, and stops the game between the stages. None by default.
enum class ReplaceStage { Started, Written, Replaced };
using ReplaceWatcher =
    std::function<void(const std::string& path, const std::string& bytes, ReplaceStage)>;
void watchReplacements(ReplaceWatcher watcher);
// Renames a bad file beside itself with a suffix that says why, never over another file.
// Returns the new path, or empty on failure.
std::string moveAside(const std::string& path, const std::string& why);
bool fileExists(const std::string& path);
bool removeFile(const std::string& path);

// Key-value texts in one JSON file; every change is written at once.
class Prefs {
public:
    Prefs() = default;
    explicit Prefs(std::string path) { open(std::move(path)); }
    // Loads the file; an unreadable or malformed one is moved aside and the store starts empty.
    void open(std::string path);

    std::string get(const std::string& key, const std::string& fallback = {}) const;
    void set(const std::string& key, const std::string& value);
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    void deleteKey(const std::string& key);
    void deleteAll();
    bool flush() const;
    const std::map<std::string, std::string>& all() const { return values_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace pt
