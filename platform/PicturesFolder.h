#pragma once
// The user's pictures and music folders, and saving a file into one under a name that is
// new: a file already there is never replaced, and a half-written file never
// shows under the final name.
#include <string>

namespace pt {

// A user folder of the desktop: XDG_<KEY>_DIR from CONFIG_HOME/user-dirs.dirs
// ("$HOME/…" or an absolute path), or HOME/<fallback> when it names none.
std::string xdgUserFolder(const std::string& key, const std::string& fallback,
                          const std::string& home, const std::string& configHome);
inline std::string xdgPicturesFolder(const std::string& home, const std::string& configHome) {
    return xdgUserFolder("PICTURES", "Pictures", home, configHome);
}
// The pictures and music folders from the environment (HOME, XDG_CONFIG_HOME).
std::string picturesFolder();
std::string musicFolder();

// Writes bytes into the folder as "STEM.EXT", or "STEM (2).EXT", "STEM (3).EXT"…
// when that name is taken. The stem and extension are plain names (no
// separator, no leading dot). Returns the new file's path, or empty after a
// log line (no folder, not writable, bad name); nothing is left behind then.
std::string saveNewFile(const std::string& folder, const std::string& stem,
                        const std::string& extension, const std::string& bytes);

}  // namespace pt
