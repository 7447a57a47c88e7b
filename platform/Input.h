#pragma once
// Pointer input on the layout canvas, shared by the window and the script
// driver: hit-testing, taps, slider drags and scroll-view drags. Points are in
// layout units (the backend maps pixels through its Letterbox).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Layout.h"

namespace pt {

class Object;
class Slider;
class ScrollView;

// An active object takes taps when it has an enabled Button or Slider, or an
// enabled Image that takes taps (a blocking layer).
bool takesTaps(const Object& object);
// The topmost object that takes taps under the point, or nullptr.
Object* hitTest(const std::vector<DrawItem>& drawn, Vec2 point);

// One pointer (the mouse, or the first finger). A tap is a press and a release
// on the same object without a drag; a press on a slider moves it and follows
// the drag; a drag past the threshold inside a scroll view moves its content.
class PointerInput {
public:
    // Layout units a press may wander before it counts as a drag.
    static constexpr float kDragThreshold = 24;

    explicit PointerInput(Object& root) : root_(root) {}

    void press(Vec2 point);
    void move(Vec2 point);
    // Returns the object that was tapped (its Button clicked), or nullptr.
    Object* release(Vec2 point);
    bool down() const { return down_; }
    // A mouse wheel turned over the point by this many notches (positive: away
    // from the player, towards what lies above): the list under the point
    // scrolls. Returns the scroll view, or nullptr when none is there.
    Object* wheel(Vec2 point, float notches);
    static constexpr float kWheelStep =
        150;  // layout units per notch, three quarters of a list entry
    // The object the current or last press landed on, while it is in the tree.
    Object* pressed() const { return inTree(pressed_); }

    // Where along its track a slider's fraction lies (mirroring included).
    static Vec2 sliderPoint(const Object& slider, float fraction);

private:
    // The objects of a gesture are kept by serial number: a list rebuilt under the
    // finger can put another object at a remembered address. 0 is none.
    Object* inTree(uint64_t serial) const;
    Object* alive(uint64_t serial) const;  // in the tree and active

    Object& root_;
    bool down_ = false, dragging_ = false;
    Vec2 start_;
    uint64_t pressed_ = 0, slider_ = 0, scroll_ = 0;
    float scrollStart_ = 0;
};

}  // namespace pt
