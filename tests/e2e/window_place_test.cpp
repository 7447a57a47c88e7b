// The window comes back where the player left it: its size and full screen
// across windowed runs on the same data folder, F11 in and out of full screen.
#include <nlohmann/json.hpp>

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
            return session->screen().pixelWidth() == width && session->screen().pixelHeight() == height;
        });
    }
    bool fullscreen(bool on) {
        return runUntil([&] { return session->screen().fullscreen() == on; });
    }
    void key(const char* name) {
        std::ostringstream err;
        EXPECT_EQ(plumtik::runScript(*session, std::string("key ") + name + "\n", err), 0) << err.str();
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
    EXPECT_TRUE(runUntil([&] { return session->screen().pixelWidth() == 1024; })) << "the whole of the virtual display";
    EXPECT_EQ(session->screen().letterbox().offsetX, (1024 - 1024 * 9.0f / 16) / 2) << "letterboxed";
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
