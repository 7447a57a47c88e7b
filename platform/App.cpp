/*
 * Hands links, clipboard contents and share requests to the desktop. An installed handler goes
 * first; without one, openUrl starts a system program, the two general copy calls only remember
 * and log the request, and share reports a failure. copyPictureWithXclip does its work in a child
 * process and waits for its result.
 */
#include "platform/App.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <thread>
#include <vector>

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
    // posix_spawnp returns an error number, with 0 for success. True from this method means that
    // the program was started, not that a page opened.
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
    // Stored before the writer runs, so it holds the last text asked for even when the write
    // fails.
    copied_ = text;
    if (clipboardWriter_) return clipboardWriter_(text);
    log("headless: copied " + std::to_string(text.size()) + " bytes to the clipboard");
    return true;
}

bool App::copyPicture(const std::string& pngPath) {
    copiedPicture_ = pngPath;
    if (pictureWriter_) return pictureWriter_(pngPath);
    log("headless: copied the picture " + pngPath + " to the clipboard");
    return true;
}

bool App::copyPictureWithXclip(const std::string& pngPath) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(pngPath, ec).string();
    if (ec) return false;
    std::string program = "xclip";
    std::vector<std::string> args{program,     "-selection", "clipboard", "-t",
                                  "image/png", "-i",         path};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change between here and the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The copy that xclip leaves behind inherits these streams; with /dev/null in their place it
    // does not hold the game's own ones open.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        log("cannot copy the picture: xclip is missing");
        return false;
    }
    // It reads the file and leaves a copy of itself serving the clipboard: a moment's wait.
    int status = 0;
    // A signal can interrupt the wait before the program has ended, so EINTR means waiting again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    log("cannot copy the picture: xclip failed");
    return false;
}

void App::share(ShareRequest request) {
    if (shareSheet_) {
        shareSheet_->open(std::move(request));
        return;
    }
    log("no share sheet on this platform");
    // The caller still gets its result, before share returns; the callback is optional.
    if (request.onResult) request.onResult(kShareFailed, "none");
}

}  // namespace pt
