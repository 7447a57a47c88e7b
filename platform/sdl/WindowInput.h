#pragma once
// The window's events for the game: the mouse and the first finger become the
// pointer (mapped through the letterbox), focus and minimising say whether the
// game is in the background, closing the window asks to quit.
#include <cstdint>

#include "platform/Math.h"

union SDL_Event;

namespace pt {

class PointerInput;
class Screen;

class WindowInput {
public:
    WindowInput(Screen& screen, PointerInput& pointer) : screen_(screen), pointer_(pointer) {}

    void handle(const SDL_Event& event);
    bool closeRequested() const { return closeRequested_; }
    bool inBackground() const { return unfocused_ || minimised_; }

private:
    Vec2 fromPoints(float x, float y) const;
    Vec2 fromFractions(float x, float y) const;

    Screen& screen_;
    PointerInput& pointer_;
    bool closeRequested_ = false, unfocused_ = false, minimised_ = false;
    int64_t finger_ = -1;  // the finger that drives the pointer, or -1
};

}  // namespace pt
