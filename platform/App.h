#pragma once
// Application services that a phone engine gives: quitting, running in the
// background, the target frame rate, opening an address, the clipboard and
// the share sheet, saving the soundscape as audio.
#include <functional>
#include <memory>
#include <string>

#include "platform/Png.h"
#include "platform/ShareSheet.h"

namespace pt {

class App {
public:
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void setRunInBackground(bool run) { runInBackground_ = run; }
    bool runInBackground() const { return runInBackground_; }

    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }

    // Opens exactly this address in the system's browser or store, never through a shell.
    bool openUrl(const std::string& address);
    // Tests and headless runs replace the opener (it receives the address).
    void setUrlOpener(std::function<bool(const std::string&)> opener) {
        opener_ = std::move(opener);
    }

    static bool openWithSystem(const std::string& address);

    // The screen as drawn at this moment, 24-bit RGB at its pixel size (an empty
    // picture without a screen). The backend installs the capturer.
    Picture captureScreen() const { return capturer_ ? capturer_() : Picture{}; }
    void setScreenCapturer(std::function<Picture()> capturer) { capturer_ = std::move(capturer); }

    // Puts a text on the system clipboard; the backend installs the writer. Without
    // one (headless) the text is only kept here, and said in the log.
    bool copyText(const std::string& text);
    void setClipboardWriter(std::function<bool(const std::string&)> writer) {
        clipboardWriter_ = std::move(writer);
    }
    const std::string& copiedText() const { return copied_; }
    // Puts a PNG picture on the clipboard as image/png; the backend installs the
    // writer. Without one (headless) only its path is kept here, and logged.
    bool copyPicture(const std::string& pngPath);
    void setPictureClipboardWriter(std::function<bool(const std::string&)> writer) {
        pictureWriter_ = std::move(writer);
    }
    const std::string& copiedPicture() const { return copiedPicture_; }
    // The X11 clipboard through xclip, which reads the file and serves it from
    // memory in a process of its own until another program takes the clipboard.
    // The path (absolute, so never an option) is its one file argument, no shell.
    static bool copyPictureWithXclip(const std::string& pngPath);

    // Opens the share sheet for one request; without a sheet the request fails at once.
    void share(ShareRequest request);
    void setShareSheet(std::unique_ptr<ShareSheet> sheet) { shareSheet_ = std::move(sheet); }

    // Saves minutes of the table that `record` holds (the game's record in its
    // save file's form, as it stands now) as audio in the user's music folder,
    // away from the game's frames; `done` gets, on the main thread between
    // frames, the new file's path, or an empty text when it failed. Without a
    // saver (the backend installs one) it fails at once.
    using SavedCall = std::function<void(const std::string& path)>;
    using SoundscapeSaver = std::function<void(double minutes, std::string record, SavedCall done)>;
    void saveSoundscape(double minutes, std::string record, SavedCall done) {
        if (soundscapeSaver_)
            soundscapeSaver_(minutes, std::move(record), std::move(done));
        else if (done)
            done({});
    }
    void setSoundscapeSaver(SoundscapeSaver saver) { soundscapeSaver_ = std::move(saver); }

private:
    bool quitRequested_ = false;
    bool runInBackground_ = false;
    int targetFrameRate_ = 60;
    std::function<bool(const std::string&)> opener_;
    std::function<Picture()> capturer_;
    std::function<bool(const std::string&)> clipboardWriter_;
    std::string copied_;
    std::function<bool(const std::string&)> pictureWriter_;
    std::string copiedPicture_;
    std::unique_ptr<ShareSheet> shareSheet_;
    SoundscapeSaver soundscapeSaver_;
};

}  // namespace pt
