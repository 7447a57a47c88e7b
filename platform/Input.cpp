/*
 * Turns pointer events into taps, slider drags and list scrolling. Hit tests walk a fresh draw
 * list from the last drawn item back, so the topmost object wins. A press picks either a slider or
 * a scroll view for the whole gesture and stores serial numbers; move acts on that choice, and
 * release clicks only when there was no drag and the same object is still hit.
 */
#include "platform/Input.h"

#include <cmath>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

namespace pt {

namespace {

bool insideEllipse(const Rect& r, Vec2 p) {
    const Vec2 c = r.centre();
    // The caller has already found p inside the half-open rectangle, so neither half size is zero.
    // In a 200 x 100 rectangle a point 80 right of and 40 above the centre gives 0.64 + 0.64 =
    // 1.28: a corner, outside the ellipse.
    const float dx = (p.x - c.x) / (r.width() / 2), dy = (p.y - c.y) / (r.height() / 2);
    return dx * dx + dy * dy <= 1;
}

bool under(const DrawItem& item, Vec2 p) {
    if (!kCanvasRect.contains(p) || !item.rect.contains(p) ||
        (item.clipped && !item.clip.contains(p)))
        return false;
    auto* button = item.object->get<Button>();
    return !(button && button->round) || insideEllipse(item.rect, p);
}

// Not clamped: a point past an end gives a value below 0 or above 1. A quarter of the way from the
// left, a mirrored slider yields 0.75.
float sliderFraction(const Object& slider, Vec2 p) {
    Rect r = worldRect(slider);
    if (r.width() <= 0) return 0;
    float f = (p.x - r.left) / r.width();
    return placementOf(slider).scale.x < 0 ? 1 - f : f;
}

ScrollView* scrollOf(Object* o) {
    auto* s = o ? o->get<ScrollView>() : nullptr;
    return s && s->enabled ? s : nullptr;
}

// The list a point lies in: the one holding what a tap there reaches or, else,
// the topmost scroll view under it drawn above what a tap reaches (between two
// entries a tap meets the dim behind the list).
Object* scrollUnder(const std::vector<DrawItem>& drawn, Object* hit, Vec2 point) {
    for (Object* o = hit; o; o = o->parent())
        if (scrollOf(o)) return o;
    for (auto it = drawn.rbegin(); it != drawn.rend() && it->object != hit; ++it)
        if (scrollOf(it->object) && under(*it, point)) return it->object;
    return nullptr;
}

}  // namespace

bool takesTaps(const Object& o) {
    if (auto* b = o.get<Button>(); b && b->enabled) return true;
    if (auto* s = o.get<Slider>(); s && s->enabled) return true;
    auto* image = o.get<Image>();
    return image && image->enabled && image->takesTaps;
}

Object* hitTest(const std::vector<DrawItem>& drawn, Vec2 point) {
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (takesTaps(*it->object) && under(*it, point)) return it->object;
    return nullptr;
}

Vec2 PointerInput::sliderPoint(const Object& slider, float fraction) {
    Rect r = worldRect(slider);
    if (placementOf(slider).scale.x < 0) fraction = 1 - fraction;
    return {r.left + fraction * r.width(), r.centre().y};
}

Object* PointerInput::inTree(uint64_t serial) const {
    Scene* s = root_.scene();
    return s ? s->object(serial) : nullptr;
}

Object* PointerInput::alive(uint64_t serial) const {
    Object* o = inTree(serial);
    return o && o->activeInHierarchy() ? o : nullptr;
}

void PointerInput::press(Vec2 point) {
    if (Scene* s = root_.scene()) s->noteInput();
    std::vector<DrawItem> drawn = drawList(root_);
    down_ = true;
    dragging_ = false;
    start_ = point;
    Object* pressed = hitTest(drawn, point);
    auto* slider = pressed ? pressed->get<Slider>() : nullptr;
    Object* scroll = nullptr;
    // An object can be hit through its Button or Image while its Slider is disabled; such a press
    // may scroll the list instead.
    if (!(slider && slider->enabled)) {
        slider = nullptr;
        scroll = scrollUnder(drawn, pressed, point);
    }
    pressed_ = pressed ? pressed->serial() : 0;
    slider_ = slider ? pressed_ : 0;
    scroll_ = scroll ? scroll->serial() : 0;
    // Kept so that move works from the whole travel and not step by step: from offset 300, a
    // pointer 50 units above the start asks for 350.
    if (scroll) scrollStart_ = scrollOf(scroll)->offset();
    if (slider) slider->dragTo(sliderFraction(*pressed, point));
}

void PointerInput::move(Vec2 point) {
    if (!down_) return;
    // Stays set until the next press, so wandering back to the start does not make the gesture a
    // tap again.
    if (std::hypot(point.x - start_.x, point.y - start_.y) > kDragThreshold) dragging_ = true;
    if (slider_) {
        if (Object* slider = alive(slider_))
            slider->get<Slider>()->dragTo(sliderFraction(*slider, point));
    } else if (Object* scroll = dragging_ ? alive(scroll_) : nullptr) {
        // Dragging up moves the content up, by exactly the pointer's travel.
        if (auto* view = scrollOf(scroll)) view->scrollTo(scrollStart_ + (point.y - start_.y));
    }
}

Object* PointerInput::wheel(Vec2 point, float notches) {
    if (Scene* s = root_.scene()) s->noteInput();
    const std::vector<DrawItem> drawn = drawList(root_);
    Object* scroll = scrollUnder(drawn, hitTest(drawn, point), point);
    if (auto* view = scrollOf(scroll)) view->scrollBy(-notches * kWheelStep);
    return scroll;
}

Object* PointerInput::release(Vec2 point) {
    if (!down_) return nullptr;
    // Comes before the checks below, so a last jump past the threshold still counts as a drag and
    // clicks nothing.
    move(point);
    down_ = false;
    if (dragging_ || slider_) return nullptr;
    Object* target = hitTest(drawList(root_), point);
    if (!target || target->serial() != pressed_) return nullptr;
    if (auto* button = target->get<Button>()) button->click();
    return target;
}

}  // namespace pt
