#include "platform/Input.h"

#include <cmath>

#include "platform/Object.h"
#include "platform/Ui.h"

namespace pt {

namespace {

bool under(const DrawItem& item, Vec2 p) {
    return kCanvasRect.contains(p) && item.rect.contains(p) && (!item.clipped || item.clip.contains(p));
}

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

bool PointerInput::alive(const Object* object) const {
    bool found = false;
    root_.visit([&](Object& o) { found = found || &o == object; });
    return found && object->activeInHierarchy();
}

void PointerInput::press(Vec2 point) {
    std::vector<DrawItem> drawn = drawList(root_);
    down_ = true;
    dragging_ = false;
    start_ = point;
    pressed_ = hitTest(drawn, point);
    auto* slider = pressed_ ? pressed_->get<Slider>() : nullptr;
    slider_ = slider && slider->enabled ? pressed_ : nullptr;
    scroll_ = nullptr;
    if (!slider_) {
        // The list a press lands in scrolls; with nothing tappable under the
        // point, the topmost scroll view there does.
        for (Object* o = pressed_; o && !scroll_; o = o->parent())
            if (scrollOf(o)) scroll_ = o;
        for (auto it = drawn.rbegin(); !pressed_ && !scroll_ && it != drawn.rend(); ++it)
            if (scrollOf(it->object) && under(*it, point)) scroll_ = it->object;
    }
    if (scroll_) scrollStart_ = scrollOf(scroll_)->offset();
    if (slider_) slider_->get<Slider>()->dragTo(sliderFraction(*slider_, point));
}

void PointerInput::move(Vec2 point) {
    if (!down_) return;
    if (std::hypot(point.x - start_.x, point.y - start_.y) > kDragThreshold) dragging_ = true;
    if (slider_) {
        if (alive(slider_)) slider_->get<Slider>()->dragTo(sliderFraction(*slider_, point));
    } else if (dragging_ && scroll_ && alive(scroll_)) {
        // Dragging up moves the content up, by exactly the pointer's travel.
        scrollOf(scroll_)->scrollTo(scrollStart_ + (point.y - start_.y));
    }
}

Object* PointerInput::release(Vec2 point) {
    if (!down_) return nullptr;
    move(point);
    down_ = false;
    if (dragging_ || slider_) return nullptr;
    Object* target = hitTest(drawList(root_), point);
    if (!target || target != pressed_) return nullptr;
    if (auto* button = target->get<Button>()) button->click();
    return target;
}

}  // namespace pt
