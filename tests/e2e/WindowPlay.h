#pragma once
// The real window on an Xvfb display of the test's own.
#include <SDL.h>
#include <signal.h>

#include <functional>

#include "E2eFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace e2e {

// An Xvfb of our own on a free display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string program = "Xvfb", displayFd = std::to_string(fds[1]);
        std::vector<std::string> args{program, "-displayfd",   displayFd,   "-screen",
                                      "0",     "1024x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        close(fds[1]);
        // Xvfb writes the display number once it accepts clients.
        char number[16] = {};
        if (pid_ && read(fds[0], number, sizeof number - 1) > 0)
            display_ = ":" + std::string(number, strcspn(number, "\n"));
        close(fds[0]);
    }
    ~VirtualDisplay() {
        if (pid_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool installed() const { return pid_ != 0; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// The window goes before its display does: Xlib ends the process when its server vanishes.
// SDL's X11 video, D-Bus and the GL driver keep memory of their own to the end
// of the process, some of it for each window: they start, and the window
// opens, outside the leak check, so that the sanitizer build still checks the
// game's own frames in a window.
class WindowPlay : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        // Skipped only where Xvfb is not installed; where it is, the window must open.
        if (!x->installed()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_FALSE(x->display().empty()) << "Xvfb did not start";
        setenv("DISPLAY", x->display().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (SDL_Window* first = videoStarted ? SDL_CreateWindow("", 0, 0, 64, 64, 0) : nullptr) {
            SDL_DestroyRenderer(SDL_CreateRenderer(
                first, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
            SDL_PumpEvents();
            SDL_DestroyWindow(first);
        }
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
        ASSERT_TRUE(videoStarted) << SDL_GetError();
        options.headless = false;
    }
    void open(const plumtik::SceneBuilder& build) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        session = std::make_unique<plumtik::Session>(options, PLUMTIK_BINARY_DIR "/assets", build);
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    // Runs the window a twentieth of a second at a time until `done` holds, for at
    // most `limit` seconds (a loaded machine is slow; a fault never gets there):
    // whether it held.
    bool runUntil(const std::function<bool()>& done, double limit = 5) {
        for (double waited = 0; !done(); waited += 0.05) {
            if (waited >= limit) return false;
            session->run(0.05);
        }
        return true;
    }
    // Runs the window until the game has taken `steps` more steps, however long the
    // machine takes for them.
    bool runSteps(uint64_t steps) {
        const uint64_t end = session->scene().frameCount() + steps;
        return runUntil([&] { return session->scene().frameCount() >= end; });
    }
    void TearDown() override {
        session.reset();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        x.reset();
        Play::TearDown();
    }
    bool videoStarted = false;
    std::unique_ptr<VirtualDisplay> x = std::make_unique<VirtualDisplay>();
};

}  // namespace e2e
