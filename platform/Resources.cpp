#include "platform/Resources.h"

#include <cctype>
#include <new>
#include <system_error>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/ClipDecoder.h"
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

// Each file is refused over its caps; should memory run out all the same, the
// name gets the usual empty image or silent channel and the game goes on.
template <class Loaded, class Load>
std::shared_ptr<const Loaded> loadOrLog(const std::string& path, const char* what, Load&& load) {
    std::string error;
    try {
        if (std::shared_ptr<const Loaded> loaded = load(error)) return loaded;
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    }
    log(std::string("cannot use the ") + what + " " + path + ": " + error);
    return nullptr;
}
// A clip handed out before its samples are in: the decoder fills it later.
std::shared_ptr<Clip> notReadyClip(std::string_view name) {
    auto clip = std::make_shared<Clip>();
    clip->name = std::string(name);
    clip->loaded.store(false);
    return clip;
}

}  // namespace

std::shared_ptr<const Picture> Sprite::pixels(bool* pending) const {
    if (!file || coming())  // made in code, or its stand-in (none, or the colour of an opaque one)
        return picture.pixels.empty()
                   ? nullptr
                   : std::shared_ptr<const Picture>(std::shared_ptr<void>(), &picture);
    if (auto cache = file->cache.lock()) return cache->get(file->path, pending);
    // Its resources are gone (a sprite kept past its scene): decoded for this caller alone.
    auto decoded = decodePicture(file->path);
    return decoded ? std::make_shared<const Picture>(std::move(*decoded)) : nullptr;
}

void Resources::setFolders(std::string overrideDir, std::string assetsDir) {
    std::lock_guard lock(mutex_);
    overrideDir_ = std::move(overrideDir);
    assetsDir_ = std::move(assetsDir);
    sprites_.clear();
    clips_.clear();
    recentClips_.clear();
    pictures_->clear();
    comingPictures_.clear();
    comingClips_.clear();
    auto index = assetsDir_.empty() ? std::nullopt : readFile(assetsDir_ + "/index.txt");
    index_ = index ? parseAssetIndex(*index) : AssetIndex();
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

// Only the header is read here: the caps refuse a file before anything is
// allocated for its pixels, and the layout has the picture's size.
std::shared_ptr<const Sprite> Resources::sprite(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    std::shared_ptr<const Sprite> loaded;
    // The generated set is WebP; a player's own picture may be a PNG, and one in
    // the override folder replaces the generated one of its name.
    std::string path;
    for (const std::string* dir : {&overrideDir_, &assetsDir_})
        for (const char* extension : {".webp", ".png"})
            if (path.empty()) path = locateIn(*dir, name, extension);
    if (path.empty() && plainName(name)) {
        // Still to come: laid out from the index's header, drawn once it lands.
        for (const char* extension : {".webp", ".png"}) {
            auto it = index_.find(std::string(name) + extension);
            if (loaded || it == index_.end() || !it->second) continue;
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::string(name);
            auto coming = std::make_shared<std::atomic<bool>>(true);
            const IndexedPicture& indexed = *it->second;
            sprite->file =
                Sprite::File{assetsDir_ + "/" + it->first, indexed.header, pictures_, coming};
            if (indexed.header.opaque)
                sprite->picture = {
                    1, 1, 4, {indexed.colour[0], indexed.colour[1], indexed.colour[2], 255}};
            comingPictures_.emplace(sprite->file->path, std::move(coming));
            loaded = std::move(sprite);
        }
    } else if (!path.empty()) {
        loaded = loadOrLog<Sprite>(
            path, "picture", [&](std::string& error) -> std::shared_ptr<const Sprite> {
                auto header = readPictureHeader(path, &error);
                if (!header) return nullptr;
                auto sprite = std::make_shared<Sprite>();
                sprite->name = std::string(name);
                sprite->file = Sprite::File{path, *header, pictures_, nullptr};
                return sprite;
            });
    }
    sprites_.emplace(std::string(name), loaded);
    return loaded;
}

std::shared_ptr<const Clip> Resources::clip(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end()) {
        if (it->second.missing) return nullptr;
        if (auto held = it->second.clip.lock()) {
            keepRecent(held);
            return held;
        }
    }
    std::shared_ptr<const Clip> loaded;
    // The generated set is Ogg Vorbis; the override folder takes a player's own
    // recording as a WAV too.
    std::string path = locateIn(overrideDir_, name, ".wav");
    if (path.empty()) path = locate(name, ".ogg");
    const std::string file = std::string(name) + ".ogg";
    if (path.empty() && plainName(name) && index_.count(file)) {
        // Still to come: a clip that becomes ready once the file lands.
        auto pending = notReadyClip(name);
        comingClips_.emplace(assetsDir_ + "/" + file, pending);
        loaded = std::move(pending);
    } else if (!path.empty() && background_) {
        auto pending = notReadyClip(name);
        background_->decode(path, pending);
        loaded = std::move(pending);
    } else if (!path.empty()) {
        loaded =
            loadOrLog<Clip>(path, "sound", [&](std::string& error) -> std::shared_ptr<const Clip> {
                auto clip = loadClip(path, &error);
                if (clip) clip->name = std::string(name);
                return clip;
            });
    }
    clips_.insert_or_assign(std::string(name), CachedClip{loaded, !loaded});
    if (loaded) keepRecent(loaded);
    return loaded;
}

// A clip still decoding counts as nothing yet; the one just asked for always stays.
void Resources::keepRecent(std::shared_ptr<const Clip> clip) {
    recentClips_.remove(clip);
    recentClips_.push_front(std::move(clip));
    size_t bytes = 0;
    for (auto it = recentClips_.begin(); it != recentClips_.end(); ++it) {
        bytes += (*it)->bytes();
        if (bytes > kRecentClipBytes && it != recentClips_.begin()) {
            recentClips_.erase(it, recentClips_.end());
            return;
        }
    }
}

void Resources::decodeInBackground(bool on) {
    std::lock_guard lock(mutex_);
    if (on) {
        try {
            if (!background_) background_ = std::make_unique<ClipDecoder>();
            pictures_->decodeInBackground(true);
            return;
        } catch (const std::system_error& e) {
            // A system without threads (a browser page built without them) still plays.
            log(std::string("cannot decode in the background (") + e.what() +
                "): decoding when asked");
        }
    }
    if (background_) {
        background_->finish();
        background_.reset();
    }
    pictures_->finish();
    pictures_->decodeInBackground(false);
}

void Resources::arrived() {
    std::lock_guard lock(mutex_);
    for (auto it = comingPictures_.begin(); it != comingPictures_.end();) {
        if (!fileExists(it->first)) {
            ++it;
            continue;
        }
        it->second->store(false, std::memory_order_release);
        it = comingPictures_.erase(it);
    }
    for (auto it = comingClips_.begin(); it != comingClips_.end();) {
        if (!fileExists(it->first)) {
            ++it;
            continue;
        }
        if (background_)
            background_->decode(it->first, it->second);
        else
            decodeInto(it->first, *it->second);
        it = comingClips_.erase(it);
    }
}

size_t Resources::stillComing() {
    std::lock_guard lock(mutex_);
    return comingPictures_.size() + comingClips_.size();
}

void Resources::finishDecoding() {
    std::lock_guard lock(mutex_);
    if (background_) background_->finish();
    pictures_->finish();
}

}  // namespace pt
