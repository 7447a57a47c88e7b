#pragma once
// The keyboard on the layout canvas, shared by the window and the script
// driver, for a player without a mouse:
// - the back key (Esc, a phone's back) presses the topmost control marked as
//   its page's way back, when a tap could reach it (a layer in front, such as a
//   pack opening or the tutorial, keeps it from the key as from a finger);
// - Tab (Shift+Tab backwards) moves a focus ring through the controls a tap
//   could reach, in reading order; Enter or Space presses the focused one, or,
//   with none focused, the control that fills the screen ("Tap to continue");
// - the arrows move a focused slider, or scroll the list a focused entry is in.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class Object;

enum class Key { Back, Tab, BackTab, Press, Space, PlayPause, Left, Right, Up, Down };

// Marks a control as the way back out of its popup or page: the back key
// presses it, so it does exactly what a tap on it does. A page joins the back
// key with one line: `close->object()->add<pt::BackControl>();`.
class BackControl : public ComponentOf<BackControl> {};
// Marks the control that pauses and resumes the game's sound (one per game).
class PlayPauseControl : public ComponentOf<PlayPauseControl> {};
// Marks a popup: while it is the topmost one shown, the focus ring goes round
// its own controls only, never a control of the page behind it that a tap
// could still reach beside it (the shell's advert button).
class Popup : public ComponentOf<Popup> {};

// The controls a tap could reach now (each takes the tap at its centre), in
// reading order: rows from the top, each row left to right. Full-screen layers
// that take a tap (a dim that closes its sheet) are left out: they are no control.
std::vector<Object*> reachableControls(Object& root);
// The control the focus ring is on while a tap could still reach it, else nullptr.
Object* focusedControl(Object& root);

class KeyInput {
public:
    explicit KeyInput(Object& root) : root_(root) {}

    // Returns the object whose control the key pressed, moved or focused, or nullptr.
    Object* press(Key key);
    Object* focused() const { return focusedControl(root_); }

private:
    Object* back();
    Object* pressFocused();
    Object* playPause(bool reachableOnly);
    Object* moveFocus(int direction);
    Object* nudge(Object& control, int direction, bool vertical);
    void showRing(Object* target);

    Object& root_;
    uint64_t focus_ = 0;  // by serial number, as the pointer keeps its objects
};

// The focus ring: a two-tone frame (dark outside, light inside, so it shows on
// any colour) drawn above everything around its target, following it while it
// moves. It goes when the target can no longer be reached or when the pointer
// is used (any input the keys did not make).
class FocusRing : public ComponentOf<FocusRing> {
public:
    uint64_t target = 0;
    uint64_t inputsSeen = 0;  // the scene's input count after the key that placed it
    void update(float dt) override;
    // Puts the frame's bars around the rectangle, or hides them.
    void place(Object* around);
};

}  // namespace pt
