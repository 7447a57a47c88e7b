#include "platform/App.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace pt {

bool App::openUrl(const std::string& address) {
    return opener_ ? opener_(address) : openWithSystem(address);
}

// xdg-open gets the address as its one argument: no shell ever sees it.
bool App::openWithSystem(const std::string& address) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log("could not open an address: xdg-open is missing");
        return false;
    }
    // Reaped in the background so that no zombie stays and the game never waits.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool App::copyText(const std::string& text) {
    copied_ = text;
    if (clipboardWriter_) return clipboardWriter_(text);
    log("headless: copied " + std::to_string(text.size()) + " bytes to the clipboard");
    return true;
}

void App::share(ShareRequest request) {
    if (shareSheet_) {
        shareSheet_->open(std::move(request));
        return;
    }
    log("no share sheet on this platform");
    if (request.onResult) request.onResult(kShareFailed, "none");
}

}  // namespace pt
