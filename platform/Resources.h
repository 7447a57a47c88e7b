#pragma once
// Pictures and sounds by name: an override folder first, then the generated
// assets. A missing name gives nullptr.
//
// A sprite from a file is a handle: its size and whether it is opaque come from
// the file's header, and its pixels are decoded only when something draws it,
// into the picture cache, which keeps the recently used within a budget
// (Pictures.h). Decoded sounds are large (a minute of music is 11.5 MB in the
// mixer's format): those asked for lately are kept while they fit in
// kRecentClipBytes, room for the short effects heard lately, and an older one
// lives on only while something (a channel, a figurine) holds it, so a music
// the table no longer plays goes once its channels let it go.
//
// The set may arrive in batches (a browser page fetches the rest after its first
// frame): ASSETS/index.txt then names every file of the set, with each picture's
// header (AssetIndex.h), so that the scene is built before the files land. A
// picture still to come draws as its mean colour when it is opaque (a page stays
// a page, hiding what is under it) and as nothing otherwise; a sound still to
// come is a clip that is not ready yet; arrived() takes in what has landed.
#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AssetIndex.h"
#include "platform/PictureFile.h"
#include "platform/Pictures.h"
#include "platform/audio/Clip.h"
#include "platform/audio/ClipDecoder.h"

namespace pt {

struct Sprite {
    std::string name;
    // A sprite made in code keeps its pixels here (RGBA); one from a file leaves
    // it empty and decodes on demand, or holds one pixel of its mean colour while
    // the file is still to come (an opaque picture's stand-in; others show nothing).
    Picture picture;
    struct File {
        std::string path;
        PictureHeader header;
        std::weak_ptr<PictureCache> cache;
        // Set while the file is still to come.
        std::shared_ptr<const std::atomic<bool>> coming;
    };
    std::optional<File> file;
    // Whatever the renderer keeps for it (textures); made on first draw.
    mutable std::shared_ptr<void> backend;
    int width() const { return file ? file->header.width : picture.width; }
    int height() const { return file ? file->header.height : picture.height; }
    bool coming() const {
        return file && file->coming && file->coming->load(std::memory_order_acquire);
    }
    // The pixels, or none when the file will not decode (a made sprite's own, good
    // while the sprite lives). With `pending` given nothing waits: see PictureCache::get.
    std::shared_ptr<const Picture> pixels(bool* pending = nullptr) const;
};

class Resources {
public:
    static constexpr size_t kRecentClipBytes = size_t(2) << 20;

    Resources() = default;
    Resources(std::string overrideDir, std::string assetsDir) {
        setFolders(overrideDir, assetsDir);
    }
    void setFolders(std::string overrideDir, std::string assetsDir);

    std::shared_ptr<const Sprite> sprite(std::string_view name);  // NAME.webp or NAME.png
    std::shared_ptr<const Clip> clip(
        std::string_view name);  // NAME.ogg (or NAME.wav in the override folder)
    // From now on sounds and pictures decode on threads of their own: clip() hands
    // out a clip that becomes ready later, and a picture's pixels come when the
    // thread has them (the window's game, which must never stall a frame). Off, the
    // default, both are decoded when asked for, so virtual-time runs repeat exactly.
    void decodeInBackground(bool on);
    // Blocks until every clip handed out and every picture asked for so far is ready.
    void finishDecoding();
    // Files of the set that were still to come may have landed: their pictures
    // draw from now on and their sounds are decoded into the clips handed out.
    void arrived();
    // The pictures and sounds handed out whose files have not landed yet.
    size_t stillComing();
    PictureCache& pictures() { return *pictures_; }
    // The file a name would load from, or empty; names are plain (no folders).
    std::string locate(std::string_view name, std::string_view extension) const;

private:
    std::string locateIn(const std::string& dir, std::string_view name,
                         std::string_view extension) const;
    std::string overrideDir_, assetsDir_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    void keepRecent(std::shared_ptr<const Clip> clip);
    struct CachedClip {
        std::weak_ptr<const Clip> clip;
        bool missing = false;  // no file, or one that would not decode: not tried again
    };
    std::map<std::string, CachedClip, std::less<>> clips_;
    std::list<std::shared_ptr<const Clip>> recentClips_;  // the latest first
    std::unique_ptr<ClipDecoder> background_;
    // The set's index, when its files arrive in batches: by name.
    AssetIndex index_;
    // What was handed out for files still to come, by path.
    std::map<std::string, std::shared_ptr<std::atomic<bool>>> comingPictures_;
    std::map<std::string, std::shared_ptr<Clip>> comingClips_;
    std::shared_ptr<PictureCache> pictures_ = std::make_shared<PictureCache>();
};

}  // namespace pt
