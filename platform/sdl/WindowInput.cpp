/*
 * Turns SDL events into pointer actions, key presses and a handful of flags. handle() sorts each
 * event by type: mouse and finger positions pass through their own conversion to layout
 * coordinates before the pointer gets them, key presses go on to key(), and window events only set
 * flags that the rest of the program polls. Between events it remembers which finger holds the
 * pointer, so that a touch is followed from press to release.
 */
#include "platform/sdl/WindowInput.h"

#include <SDL.h>

#include <optional>

#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/sdl/Screen.h"

namespace pt {

// Window coordinates are in points; the frame may have more pixels (high DPI).
Vec2 WindowInput::fromPoints(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(screen_.sdlWindow(), &ww, &wh);
    // With no window size to divide by, the point goes on unscaled. Otherwise a window 540 points
    // wide with a frame of 1080 pixels turns x = 100 into 200.
    if (ww > 0 && wh > 0) {
        x *= float(screen_.pixelWidth()) / ww;
        y *= float(screen_.pixelHeight()) / wh;
    }
    return screen_.letterbox().toLayout({x, y});
}

// Fingers report fractions of the window.
Vec2 WindowInput::fromFractions(float x, float y) const {
    return screen_.letterbox().toLayout({x * screen_.pixelWidth(), y * screen_.pixelHeight()});
}

bool WindowInput::takeExposed() {
    // Reading clears the flag, so several exposures between two calls cost one full redraw.
    bool was = exposed_;
    exposed_ = false;
    return was;
}

// Esc is the phone's back key (which SDL reports as AC Back). Held down, only
// the arrows repeat: a held Esc or Enter acts once.
void WindowInput::key(int keycode, int modifiers, bool repeat) {
    // F11 is dealt with before the mapping and never reaches the game's keyboard; a held F11 would
    // otherwise flip the window back and forth.
    if (keycode == SDLK_F11) {
        if (!repeat) screen_.toggleFullscreen();
        return;
    }
    std::optional<Key> key;
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Back; break;
        case SDLK_TAB: key = (modifiers & KMOD_SHIFT) ? Key::BackTab : Key::Tab; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Press; break;
        case SDLK_SPACE: key = Key::Space; break;
        case SDLK_AUDIOPLAY: key = Key::PlayPause; break;
        case SDLK_LEFT: key = Key::Left; break;
        case SDLK_RIGHT: key = Key::Right; break;
        case SDLK_UP: key = Key::Up; break;
        case SDLK_DOWN: key = Key::Down; break;
        default: return;
    }
    // Tab and Shift+Tab repeat along with the arrows. The key is set by now, since unmapped
    // keycodes have already returned.
    const bool repeats = *key == Key::Left || *key == Key::Right || *key == Key::Up ||
                         *key == Key::Down || *key == Key::Tab || *key == Key::BackTab;
    if (!repeat || repeats) keys_.press(*key);
}

void WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
                // Minimised and unmapped are kept apart because each is undone by its own event: a
                // window that is both stays hidden until both are cleared.
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_HIDDEN: unmapped_ = true; break;
                case SDL_WINDOWEVENT_RESTORED: minimised_ = false, exposed_ = true; break;
                case SDL_WINDOWEVENT_SHOWN: unmapped_ = false, exposed_ = true; break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
                default: break;
            }
            break;
        // The frame kept in a texture may be lost with the renderer's targets.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: exposed_ = true; break;
        case SDL_KEYDOWN: key(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0); break;
        // Touches also arrive as mouse events; those are left to the finger events.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer_.press(fromPoints(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Only drags count: motion without the left button held is dropped.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                pointer_.move(fromPoints(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer_.release(fromPoints(float(e.button.x), float(e.button.y)));
            break;
        // The pointer's place with the event (SDL 2.26) when there is one: the list under it
        // scrolls.
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its amount with the sign reversed, so 1 becomes -1 and both
            // settings scroll alike.
            const float notches =
                e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            if (notches != 0)
                pointer_.wheel(fromPoints(float(e.wheel.mouseX), float(e.wheel.mouseY)), notches);
            break;
        }
        case SDL_FINGERDOWN:
            // One finger at a time, and none while the pointer is already down. A finger turned
            // away here stays ignored until it lifts and touches again, even if the first one has
            // gone.
            if (finger_ >= 0 || pointer_.down()) break;
            finger_ = int64_t(e.tfinger.fingerId);
            pointer_.press(fromFractions(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (int64_t(e.tfinger.fingerId) != finger_) break;
            if (e.type == SDL_FINGERMOTION) {
                pointer_.move(fromFractions(e.tfinger.x, e.tfinger.y));
            } else {
                pointer_.release(fromFractions(e.tfinger.x, e.tfinger.y));
                // Frees the pointer for the next touch; with the old id left in place every later
                // finger would be refused.
                finger_ = -1;
            }
            break;
        default: break;
    }
}

}  // namespace pt
