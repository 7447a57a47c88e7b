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

std::optional<std::string> readFile(const std::string& path);
// Writes beside the file, flushes, renames over it: a crash leaves the old or the new file whole.
// A failure is logged and returns false; the old file is then untouched.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
// Sees every atomic replacement: as the file beside it is opened, once the new
// bytes are flushed there, and once they are in its place. The soak checks each
// version of the save that a crash could leave, knows what a kill mid-write may
// leave beside a file, and stops the game between the stages. None by default.
enum class ReplaceStage { Started, Written, Replaced };
using ReplaceWatcher = std::function<void(const std::string& path, const std::string& bytes, ReplaceStage)>;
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
