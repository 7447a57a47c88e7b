/*
 * Keeps the desktop's media controls in step with the table, in both directions. Commands and
 * volume changes arrive through two handlers set in onCreate and go to the pause and the master
 * slider. The other way, update builds a fresh state each frame and publishes it only when it
 * differs from the last one told.
 */
#include "table/MediaControls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "media/CaptureShare.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "state/DataManager.h"
#include "table/AudioController.h"
#include "table/SoundscapeTitle.h"
#include "table/TablePause.h"

namespace {

// The capture's file comes and goes with the player's captures: looked for once a second.
constexpr int kArtFrames = 60;

// A file:// address: every byte outside the unreserved ones and '/' escaped.
std::string fileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // The unsigned type keeps bytes above 127 from turning negative, which isalnum and the two
    // table lookups need. A space (0x20) becomes %20.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::string absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(path, ec);
    return ec ? path : whole.lexically_normal().string();
}

}  // namespace

double MediaControls::volumeOf(float dB) {
    // Written as a negated comparison so that NaN also counts as off. Otherwise -20 dB gives 0.1,
    // and levels above 0 dB are held at 1.
    if (!(dB > AudioController::kMasterOff)) return 0;
    return std::pow(10.0, std::min(0.0f, dB) / 20.0);
}

float MediaControls::levelOf(double volume) {
    if (!(volume > 0)) return AudioController::kMasterOff;
    // A volume of 0.5 is -6.02 dB and rounds to -6. Very small volumes would fall below the off
    // value, so the result is clamped to it.
    const double dB = std::round(20 * std::log10(std::min(1.0, volume)));
    return float(std::clamp(dB, double(AudioController::kMasterOff), 0.0));
}

void MediaControls::onCreate() {
    pt::Scene* s = scene();
    if (!s) return;
    s->media().setCommandHandler([this](pt::MediaCommand c) {
        if (!Pause) return;
        switch (c) {
            case pt::MediaCommand::Play: Pause->Resume(); break;
            case pt::MediaCommand::Pause:
            case pt::MediaCommand::Stop: Pause->Pause(); break;
            case pt::MediaCommand::PlayPause: Pause->Toggle(); break;
        }
    });
    s->media().setVolumeHandler([this](double volume) {
        if (Levels && Levels->MasterS) Levels->MasterS->setValue(levelOf(volume), true);
    });
}

// The handlers hold this component's pointer, so they must be cleared before it goes away.
void MediaControls::onDestroy() {
    if (pt::Scene* s = scene()) {
        s->media().setCommandHandler({});
        s->media().setVolumeHandler({});
    }
}

void MediaControls::update(float) {
    pt::Scene* s = scene();
    if (!s) return;
    // The counter starts at 0, so the art is looked up in the very first update, before anything
    // is published.
    if (--framesToArt_ <= 0) {
        art_ = art();
        framesToArt_ = kArtFrames;
    }
    const pt::MediaState now = state();
    // toldOnce_ lets the first state through even if it equals a default MediaState.
    if (toldOnce_ && now == told_) return;
    told_ = now;
    toldOnce_ = true;
    s->media().publish(now);
}

pt::MediaState MediaControls::state() const {
    const GameData& data = DataManager::Instance().gameData();
    pt::MediaState st;
    st.playing = !Pause || !Pause->paused();
    st.title = soundscapeTitle(data);
    if (st.title.empty()) st.title = kSoundscapeArtist;
    st.artUrl = art_;
    st.volume = volumeOf(data.Mastervol);
    return st;
}

std::string MediaControls::art() const {
    const std::string capture = DataManager::folders().cache + "/" + CaptureShare::kFileName;
    // With no cache folder the path would start at the file system's root, so an empty folder goes
    // straight to the icon.
    if (!DataManager::folders().cache.empty() && pt::fileExists(capture))
        return fileUrl(absolute(capture));
    const std::string icon =
        scene() ? scene()->resources().locate("AppIcon", ".png") : std::string();
    return icon.empty() ? std::string() : fileUrl(absolute(icon));
}
