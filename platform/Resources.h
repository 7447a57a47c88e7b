#pragma once
// Pictures and sounds by name: an override folder first, then the generated
// assets; loaded on first use and cached. A missing name gives nullptr.
// Decoded sounds are large (a minute of music is 23 MB in the mixer's format):
// those asked for lately are kept while they fit in kRecentClipBytes, and an
// older one lives on only while something (a channel, a figurine) holds it.
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Png.h"
#include "platform/audio/Clip.h"
#include "platform/audio/ClipDecoder.h"

namespace pt {

// A picture from a file is decoded when it is first drawn (pixels()): the scene
// names hundreds of pictures from the start and shows a few at a time. The
// renderer keeps what it draws as copies at the sizes drawn, so the decoded pixels
// are wanted only for a new size: those of the pictures asked for lately are kept
// while they fit in kRecentPixelBytes, older ones are let go and decoded again if
// asked for. A picture made in memory sets `picture` and no file.
struct Sprite {
    static constexpr size_t kRecentPixelBytes = size_t(48) << 20;
    Sprite() = default;
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    std::string name;
    std::string file;
    int fileWidth = 0, fileHeight = 0;  // from the file's header
    Picture picture;                    // RGBA
    // Whatever the renderer keeps for it (a texture); made on first draw.
    mutable std::shared_ptr<void> backend;
    int width() const { return file.empty() ? picture.width : fileWidth; }
    int height() const { return file.empty() ? picture.height : fileHeight; }
    // The RGBA pixels: the file decoded when needed, on the thread that draws; an
    // empty picture (and one log line) when it will not decode. The reference holds
    // until the next call of pixels() on any picture.
    const Picture& pixels() const;

private:
    mutable std::optional<Picture> decoded_;
};

class Resources {
public:
    static constexpr size_t kRecentClipBytes = size_t(32) << 20;

    Resources() = default;
    Resources(std::string overrideDir, std::string assetsDir) { setFolders(overrideDir, assetsDir); }
    void setFolders(std::string overrideDir, std::string assetsDir);

    std::shared_ptr<const Sprite> sprite(std::string_view name);  // NAME.png
    std::shared_ptr<const Clip> clip(std::string_view name);      // NAME.ogg (or NAME.wav in the override folder)
    // From now on sounds decode on a thread of their own: clip() hands out a clip
    // that becomes ready later (the window's game, which must never stall a frame).
    // Off, the default, clip() returns it decoded, so virtual-time runs repeat exactly.
    void decodeInBackground(bool on);
    // Blocks until every clip handed out so far is ready.
    void finishDecoding();
    // The file a name would load from, or empty; names are plain (no folders).
    std::string locate(std::string_view name, std::string_view extension) const;

private:
    std::string locateIn(const std::string& dir, std::string_view name, std::string_view extension) const;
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
};

}  // namespace pt
