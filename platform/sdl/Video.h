#pragma once
// Starting SDL's video: headless runs on SDL's stand-in driver, a window only on
// a real display.
#include <stdexcept>

namespace pt {

// No display could be opened for the window; the message says what to try.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Starts SDL's video subsystem. A window goes to X11 or Wayland, or to the
// driver the player names in SDL_VIDEODRIVER, never to SDL's offscreen stand-ins,
// which would run a game that nobody can see. Throws NoDisplay when no display
// opens, std::runtime_error on any other failure.
void startVideo(bool headless);

}  // namespace pt
