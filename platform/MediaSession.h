#pragma once
// The desktop's media controls (the media keys, the sound menu, playerctl): what
// the game plays, told to them, and what they ask of it, handed to the game on
// the main thread. The scene holds one; without a service (headless, no bus, a
// platform without one) it is this plain one, which tells nobody.
#include <functional>
#include <string>

namespace pt {

struct MediaState {
    bool playing = true;
    std::string title;
    std::string artUrl;  // a file:// address, or empty
    double volume = 1;   // 0 to 1
    bool operator==(const MediaState&) const = default;
};

enum class MediaCommand { Play, Pause, PlayPause, Stop };

class MediaSession {
public:
    virtual ~MediaSession() = default;
    // The game's state now; a service passes on what changed.
    virtual void publish(const MediaState& state) { (void)state; }
    // The game's answers to the controls, called on the main thread. Empty: nothing.
    void setCommandHandler(std::function<void(MediaCommand)> handler) {
        onCommand_ = std::move(handler);
    }
    void setVolumeHandler(std::function<void(double)> handler) { onVolume_ = std::move(handler); }

protected:
    void command(MediaCommand c) const {
        if (onCommand_) onCommand_(c);
    }
    void volume(double v) const {
        if (onVolume_) onVolume_(v);
    }

private:
    std::function<void(MediaCommand)> onCommand_;
    std::function<void(double)> onVolume_;
};

}  // namespace pt
