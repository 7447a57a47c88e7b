#include "platform/sdl/Video.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace pt {

void startVideo(bool headless) {
    const bool playersChoice = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    else if (playersChoice)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    else  // Wayland is looked for in the runtime folder that every session of it has;
          // without one its library only prints a complaint.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    const std::string why = SDL_GetError();
    if (headless || playersChoice) throw std::runtime_error("cannot start SDL: " + why);
    throw NoDisplay("no display to open a window on (" + why +
                    "); try `xvfb-run make run`, or --headless for scripted play");
}

}  // namespace pt
