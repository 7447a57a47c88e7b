#include "platform/Resources.h"

#include <cctype>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/Vorbis.h"

namespace pt {

namespace {
// Names come from saved item codes too: only plain names, never a path.
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' '))
            return false;
    return true;
}
}  // namespace

void Resources::setFolders(std::string overrideDir, std::string assetsDir) {
    std::lock_guard lock(mutex_);
    overrideDir_ = std::move(overrideDir);
    assetsDir_ = std::move(assetsDir);
    sprites_.clear();
    clips_.clear();
}

std::string Resources::locate(std::string_view name, std::string_view extension) const {
    std::string path = locateIn(overrideDir_, name, extension);
    return path.empty() ? locateIn(assetsDir_, name, extension) : path;
}

std::string Resources::locateIn(const std::string& dir, std::string_view name,
                                std::string_view extension) const {
    if (dir.empty() || !plainName(name)) return {};
    std::string path = dir + "/" + std::string(name) + std::string(extension);
    return fileExists(path) ? path : std::string();
}

std::shared_ptr<const Sprite> Resources::sprite(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    std::shared_ptr<const Sprite> loaded;
    if (std::string path = locate(name, ".png"); !path.empty()) {
        if (auto picture = decodePng(path)) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::string(name);
            sprite->picture = std::move(*picture);
            loaded = std::move(sprite);
        } else {
            log("unreadable picture " + path);
        }
    }
    sprites_.emplace(std::string(name), loaded);
    return loaded;
}

std::shared_ptr<const Clip> Resources::clip(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::shared_ptr<const Clip> loaded;
    // The generated set is Ogg Vorbis; the override folder takes a player's own
    // recording as a WAV too.
    std::string path = locateIn(overrideDir_, name, ".wav");
    if (path.empty()) path = locate(name, ".ogg");
    if (!path.empty()) {
        std::string error;
        if (auto clip = loadClip(path, &error)) {
            clip->name = std::string(name);
            loaded = std::move(clip);
        } else {
            log("unreadable sound " + path + ": " + error);
        }
    }
    clips_.emplace(std::string(name), loaded);
    return loaded;
}

}  // namespace pt
