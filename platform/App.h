#pragma once
// Application services that a phone engine gives: quitting, running in the
// background, the target frame rate and opening an address.
#include <functional>
#include <string>

#include "platform/Png.h"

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
    void setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

    static bool openWithSystem(const std::string& address);

    // The screen as drawn at this moment, 24-bit RGB at its pixel size (an empty
    // picture without a screen). The backend installs the capturer.
    Picture captureScreen() const { return capturer_ ? capturer_() : Picture{}; }
    void setScreenCapturer(std::function<Picture()> capturer) { capturer_ = std::move(capturer); }

private:
    bool quitRequested_ = false;
    bool runInBackground_ = false;
    int targetFrameRate_ = 60;
    std::function<bool(const std::string&)> opener_;
    std::function<Picture()> capturer_;
};

}  // namespace pt
