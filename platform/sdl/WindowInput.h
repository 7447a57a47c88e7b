#pragma once
// The window's events for the game: the mouse and the first finger become the
// pointer (mapped through the letterbox), focus, hiding and minimising say
// whether the game is in the background and whether anyone can see it, closing
// the window asks to quit. Keys go to the game's keyboard (Keys.h), F11 toggles
// full screen. The script driver's keys come through here too, as events.
#include <cstdint>

#include "platform/Math.h"

union SDL_Event;

namespace pt {

class KeyInput;
class PointerInput;
class Screen;

class WindowInput {
public:
    WindowInput(Screen& screen, PointerInput& pointer, KeyInput& keys)
        : screen_(screen), pointer_(pointer), keys_(keys) {}

    void handle(const SDL_Event& event);
    bool closeRequested() const { return closeRequested_; }
    bool inBackground() const { return unfocused_ || hidden(); }
    // Hidden or minimised: nothing drawn can be seen.
    bool hidden() const { return minimised_ || unmapped_; }
    // True once after the window's contents were lost (uncovered, resized, shown again,
    // the renderer's targets reset): the next frame is drawn whole.
    bool takeExposed();

private:
    Vec2 fromPoints(float x, float y) const;
    Vec2 fromFractions(float x, float y) const;
    void key(int keycode, int modifiers, bool repeat);

    Screen& screen_;
    PointerInput& pointer_;
    KeyInput& keys_;
    bool closeRequested_ = false, unfocused_ = false, minimised_ = false, unmapped_ = false;
    bool exposed_ = false;
    int64_t finger_ = -1;  // the finger that drives the pointer, or -1
};

}  // namespace pt
