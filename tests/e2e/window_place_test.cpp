// The window comes back where the player left it: its size and full screen
// across windowed runs on the same data folder, F11 in and out of full screen.
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "WindowPlay.h"
#include "app/ScriptDriver.h"
#include "platform/sdl/WindowPlace.h"

using namespace e2e;

namespace {

void nothing(pt::Scene&) {}

}  // namespace

class WindowPlacePlay : public WindowPlay {
protected:
    // A size reaches the renderer with the window's events: wait for them.
    bool sized(int width, int height) {
        return runUntil([&] {
            return session->screen().pixelWidth() == width &&
                   session->screen().pixelHeight() == height;
        });
    }
    bool fullscreen(bool on) {
        return runUntil([&] { return session->screen().fullscreen() == on; });
    }
    void key(const char* name) {
        std::ostringstream err;
        EXPECT_EQ(plumtik::runScript(*session, std::string("key ") + name + "\n", err), 0)
            << err.str();
    }
    std::string placeFile() const { return pt::windowPlaceFile(options.dataDir); }
};

TEST_F(WindowPlacePlay, TheSizeAndFullScreenAreRememberedAcrossRuns) {
    // The first run: the player makes the window smaller.
    open(nothing);
    EXPECT_TRUE(sized(540, 960)) << "a first run opens at the default size";
    SDL_SetWindowSize(session->screen().sdlWindow(), 450, 800);
    ASSERT_TRUE(sized(450, 800));
    session.reset();
    auto kept = pt::readWindowPlace(placeFile());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 450);
    EXPECT_EQ(kept->height, 800);
    EXPECT_FALSE(kept->fullscreen);

    // The second run opens as the first closed, and F11 fills the display.
    open(nothing);
    EXPECT_TRUE(sized(450, 800));
    key("F11");
    EXPECT_TRUE(fullscreen(true));
    EXPECT_TRUE(runUntil([&] { return session->screen().pixelWidth() == 1024; }))
        << "the whole of the virtual display";
    EXPECT_EQ(session->screen().letterbox().offsetX, (1024 - 1024 * 9.0f / 16) / 2)
        << "letterboxed";
    session.reset();
    kept = pt::readWindowPlace(placeFile());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->fullscreen);
    EXPECT_EQ(kept->width, 450) << "the window's own size is kept under full screen";

    // The third run starts full screen; F11 brings the window back at its size.
    open(nothing);
    EXPECT_TRUE(fullscreen(true));
    key("F11");
    EXPECT_TRUE(fullscreen(false));
    EXPECT_TRUE(sized(450, 800));
    session.reset();

    // A size asked for on the command line wins over the remembered one.
    options.width = 360;
    options.height = 640;
    options.sizeGiven = true;
    open(nothing);
    EXPECT_TRUE(sized(360, 640));
}

// A remembered window larger than the display (another monitor's, or a damaged
// file) opens fitted to this one, keeping its shape, instead of black bars or
// gigabytes of frame.
TEST_F(WindowPlacePlay, ARememberedWindowLargerThanTheDisplayIsFittedToIt) {
    struct Case {
        int width, height, fittedWidth, fittedHeight;
    } cases[] = {{7680, 4320, 1024, 576},
                 {16384, 16384, 1024, 1024},
                 {600, 3000, 204, 1024},
                 {450, 800, 450, 800}};
    std::filesystem::create_directories(options.dataDir);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ASSERT_TRUE(pt::writeWindowPlace(placeFile(), {c.width, c.height, true, 0, 0, false}));
        open(nothing);
        EXPECT_TRUE(sized(c.fittedWidth, c.fittedHeight))
            << session->screen().pixelWidth() << " x " << session->screen().pixelHeight();
        session.reset();
    }
}

// Under a window manager that draws a title bar the window opens where it was
// left, run after run: its frame's corner is kept, not its client area's,
// which would creep down by the bar's height at every start.
TEST_F(WindowPlacePlay, UnderAWindowManagerTheWindowStaysWhereItWasLeft) {
    pid_t wm = 0;
    // A window mapped while the manager is still starting can be lost (SDL then waits
    // for its map for ever): the window opens only once openbox says it has started.
    std::filesystem::create_directories(options.dataDir);
    const std::string ready = options.dataDir + "/openbox-started";
    std::string program = "openbox", noSession = "--sm-disable", startup = "--startup",
                toldReady = "touch " + ready;
    std::vector<char*> argv{program.data(), noSession.data(), startup.data(), toldReady.data(),
                            nullptr};
    // Quiet and on no terminal of the test's: its messages are not the test's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
    const int spawned = posix_spawnp(&wm, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) GTEST_SKIP() << "openbox is not installed";
    struct Stop {
        pid_t pid;
        ~Stop() {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    } stop{wm};

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(ready) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(ready)) << "openbox did not start";

    std::vector<std::pair<int, int>> corners;
    ASSERT_TRUE(pt::writeWindowPlace(placeFile(), {450, 800, true, 100, 60, false}));
    for (int run = 0; run < 3; ++run) {
        open(nothing);
        // The manager frames the window once it runs, then the window stays put.
        int top = 0;
        std::pair<int, int> at{-1, -1}, before{-2, -2};
        const bool framed = runUntil(
            [&] {
                SDL_Window* w = session->screen().sdlWindow();
                SDL_GetWindowBordersSize(w, &top, nullptr, nullptr, nullptr);
                before = at;
                SDL_GetWindowPosition(w, &at.first, &at.second);
                return top > 0 && at == before;
            },
            10);
        ASSERT_TRUE(framed) << "openbox drew no title bar (top border " << top << ")";
        corners.push_back(at);
        session.reset();
    }
    EXPECT_EQ(corners[1], corners[0]);
    EXPECT_EQ(corners[2], corners[0]);
}
