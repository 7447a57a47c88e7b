#include "platform/Keys.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Input.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

namespace pt {

namespace {

// Above everything, the advert network's page and the share sheet included.
constexpr int kRingOrder = 2'000'000'000;
constexpr float kRingGap = 6, kOuterBar = 8, kInnerBar = 4;
const Rgba kRingDark{0.24f, 0.1f, 0.22f, 1};
const Rgba kRingLight{1, 1, 1, 1};
// A layer over most of the canvas is a dim or a backdrop, not a control.
constexpr float kLayerShare = 0.9f;
// A press of an arrow moves a slider by a twentieth of its range.
constexpr float kSliderSteps = 20;

bool isLayer(const Rect& r) {
    return r.width() * r.height() >= kLayerShare * kLayoutWidth * kLayoutHeight;
}

bool isControl(const Object& o) {
    if (auto* b = o.get<Button>(); b && b->enabled && b->interactable) return true;
    auto* s = o.get<Slider>();
    return s && s->enabled && s->interactable;
}

// Where a tap on the item would land: the middle of what shows of it.
Vec2 tapPoint(const DrawItem& item) {
    Rect shown = item.clipped ? item.rect.intersect(item.clip) : item.rect;
    return shown.intersect(kCanvasRect).centre();
}

bool reachable(const std::vector<DrawItem>& drawn, const DrawItem& item) {
    Rect shown = (item.clipped ? item.rect.intersect(item.clip) : item.rect).intersect(kCanvasRect);
    return !shown.empty() && hitTest(drawn, shown.centre()) == item.object;
}

const DrawItem* itemOf(const std::vector<DrawItem>& drawn, const Object* o) {
    for (const DrawItem& item : drawn)
        if (item.object == o) return &item;
    return nullptr;
}

std::shared_ptr<const Sprite> whiteSprite() {
    static const auto sprite = [] {
        auto s = std::make_shared<Sprite>();
        s->name = "focus ring";
        s->picture = {1, 1, 4, {255, 255, 255, 255}};
        return s;
    }();
    return sprite;
}

// What the ring goes round: the control's rectangle, and a slider's handle,
// which stands out of the track at either end.
Rect shape(const Object& control) {
    Rect r = worldRect(control);
    auto* slider = control.get<Slider>();
    if (!slider || !slider->handle) return r;
    const Vec2 scale = placementOf(control).scale;
    const float halfWidth = slider->handle->width() * std::fabs(scale.x) / 2;
    const float halfHeight =
        std::max(r.height(), slider->handle->height() * std::fabs(scale.y)) / 2;
    const Vec2 c = r.centre();
    return {r.left - halfWidth, c.y - halfHeight, r.right + halfWidth, c.y + halfHeight};
}

FocusRing& ringOf(Object& root) {
    if (Object* o = root.child("FocusRing"))
        if (auto* ring = o->get<FocusRing>()) return *ring;
    Object* o = root.addChild("FocusRing");
    o->add<Canvas>()->order = kRingOrder;
    for (const char* side : {"Top", "Bottom", "Left", "Right"})
        for (bool inner : {false, true}) {
            Object* bar = o->addChild(std::string(inner ? "Inner" : "Outer") + side, false);
            auto* image = bar->add<Image>();
            image->sprite = whiteSprite();
            image->color = inner ? kRingLight : kRingDark;
        }
    return *o->add<FocusRing>();
}

// The popup that the topmost drawn part of any popup belongs to; nullptr when none shows.
const Object* topmostPopup(const std::vector<DrawItem>& drawn) {
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        for (const Object* o = it->object; o; o = o->parent())
            if (o->get<Popup>()) return o;
    return nullptr;
}

bool inside(const Object* o, const Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

std::vector<Object*> reachableControls(Object& root) {
    const std::vector<DrawItem> drawn = drawList(root);
    const Object* popup = topmostPopup(drawn);
    struct Found {
        Object* object;
        Vec2 at;
        float halfHeight;
    };
    std::vector<Found> found;
    for (const DrawItem& item : drawn) {
        if (!isControl(*item.object) || isLayer(item.rect) ||
            (popup && !inside(item.object, popup)))
            continue;
        if (reachable(drawn, item))
            found.push_back({item.object, tapPoint(item), item.rect.height() / 2});
    }
    // Rows from the top: a control joins the row when its middle lies within
    // half the height of the row's first control and its own.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.at.y > b.at.y; });
    std::vector<Object*> order;
    for (size_t first = 0; first < found.size();) {
        size_t end = first + 1;
        while (end < found.size() && found[first].at.y - found[end].at.y <
                                         std::min(found[first].halfHeight, found[end].halfHeight))
            ++end;
        std::stable_sort(found.begin() + long(first), found.begin() + long(end),
                         [](const Found& a, const Found& b) { return a.at.x < b.at.x; });
        for (size_t i = first; i < end; ++i) order.push_back(found[i].object);
        first = end;
    }
    return order;
}

Object* KeyInput::press(Key key) {
    if (Scene* s = root_.scene()) s->noteInput();
    Object* result = nullptr;
    switch (key) {
        case Key::Back: result = back(); break;
        case Key::Tab: result = moveFocus(1); break;
        case Key::BackTab: result = moveFocus(-1); break;
        case Key::Press: result = pressFocused(); break;
        case Key::Space:
            result = pressFocused();
            if (!result && !focused()) result = playPause(true);
            break;
        case Key::PlayPause: result = playPause(false); break;
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            if (Object* o = focused())
                result = nudge(*o, key == Key::Right || key == Key::Up ? 1 : -1,
                               key == Key::Up || key == Key::Down);
            break;
    }
    // What the keys did is theirs: the ring stays until the pointer is used.
    if (Object* o = root_.child("FocusRing"))
        if (auto* ring = o->get<FocusRing>(); ring && root_.scene())
            ring->inputsSeen = root_.scene()->inputCount();
    return result;
}

Object* focusedControl(Object& root) {
    Object* o = root.child("FocusRing");
    auto* ring = o ? o->get<FocusRing>() : nullptr;
    Object* target = ring && root.scene() ? root.scene()->object(ring->target) : nullptr;
    if (!target || !target->activeInHierarchy()) return nullptr;
    const std::vector<DrawItem> drawn = drawList(root);
    const DrawItem* item = itemOf(drawn, target);
    return item && reachable(drawn, *item) ? target : nullptr;
}

// With nothing focused, a page whose whole screen is the control (the pack
// opening's "Tap to continue") takes the key as a tap in its middle.
Object* KeyInput::pressFocused() {
    Object* o = focused();
    if (!o) {
        const std::vector<DrawItem> drawn = drawList(root_);
        o = hitTest(drawn, kCanvasRect.centre());
        const DrawItem* item = o ? itemOf(drawn, o) : nullptr;
        if (!item || !isControl(*o) || !isLayer(item->rect)) return nullptr;
    }
    auto* button = o->get<Button>();
    if (!button || !button->interactable) return nullptr;
    button->click();
    return o;
}

// The media key works from any page; Space only where a tap could press the control.
Object* KeyInput::playPause(bool reachableOnly) {
    Object* control = nullptr;
    root_.visit([&](Object& o) {
        auto* button = o.get<Button>();
        if (!control && o.get<PlayPauseControl>() && button && button->enabled &&
            button->interactable && o.activeInHierarchy())
            control = &o;
    });
    if (!control) return nullptr;
    if (reachableOnly) {
        const std::vector<DrawItem> drawn = drawList(root_);
        const DrawItem* item = itemOf(drawn, control);
        if (!item || !reachable(drawn, *item)) return nullptr;
    }
    control->get<Button>()->click();
    return control;
}

// The topmost back control decides: pressed when a tap could reach it, else
// something in front (a pack opening, the tutorial) keeps the page as it is.
Object* KeyInput::back() {
    const std::vector<DrawItem> drawn = drawList(root_);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Object& o = *it->object;
        auto* button = o.get<Button>();
        if (!o.get<BackControl>() || !button || !button->enabled || !button->interactable) continue;
        if (!reachable(drawn, *it)) return nullptr;
        button->click();
        return &o;
    }
    return nullptr;
}

Object* KeyInput::moveFocus(int direction) {
    std::vector<Object*> controls = reachableControls(root_);
    if (controls.empty()) {
        showRing(nullptr);
        return nullptr;
    }
    const long n = long(controls.size());
    auto at = std::find(controls.begin(), controls.end(), focused());
    long next = at == controls.end() ? (direction > 0 ? 0 : n - 1)
                                     : ((at - controls.begin()) + direction + n) % n;
    showRing(controls[size_t(next)]);
    return controls[size_t(next)];
}

Object* KeyInput::nudge(Object& control, int direction, bool vertical) {
    if (auto* slider = control.get<Slider>()) {
        // A mirrored slider runs from the right: the arrow moves its handle the way it points.
        if (!vertical && placementOf(control).scale.x < 0) direction = -direction;
        float step = std::fabs(slider->maxValue - slider->minValue) / kSliderSteps;
        if (slider->wholeNumbers) step = std::max(1.0f, std::round(step));
        float sign = slider->maxValue >= slider->minValue ? 1.0f : -1.0f;
        slider->setValue(slider->value() + sign * float(direction) * step, true);
        return &control;
    }
    if (!vertical) return nullptr;
    // Up and down scroll the list a focused entry is in, a third of its height at a time.
    for (Object* o = control.parent(); o; o = o->parent())
        if (auto* view = o->get<ScrollView>(); view && view->enabled) {
            view->scrollBy(-float(direction) * o->size.y / 3);
            return &control;
        }
    return nullptr;
}

void KeyInput::showRing(Object* target) {
    FocusRing& ring = ringOf(root_);
    ring.target = target ? target->serial() : 0;
    ring.place(target);
}

void FocusRing::update(float) {
    Object* self = object();
    Scene* s = scene();
    if (!self || !s) return;
    if (s->inputCount() != inputsSeen) target = 0;  // the pointer was used
    Object* root = &s->root();
    Object* around = s->object(target);
    if (around) {
        const std::vector<DrawItem> drawn = drawList(*root);
        const DrawItem* item = itemOf(drawn, around);
        if (!item || !reachable(drawn, *item)) around = nullptr;
    }
    place(around);
}

void FocusRing::place(Object* around) {
    Object* self = object();
    if (!self) return;
    Rect r = around ? shape(*around) : Rect{};
    for (bool inner : {false, true}) {
        const float gap = kRingGap + (inner ? 0 : kInnerBar), bar = inner ? kInnerBar : kOuterBar;
        const float left = r.left - gap - bar, right = r.right + gap + bar;
        const float bottom = r.bottom - gap - bar, top = r.top + gap + bar;
        const std::string kind = inner ? "Inner" : "Outer";
        const struct {
            const char* side;
            Rect rect;
        } bars[] = {
            {"Top", {left, top - bar, right, top}},
            {"Bottom", {left, bottom, right, bottom + bar}},
            {"Left", {left, bottom, left + bar, top}},
            {"Right", {right - bar, bottom, right, top}},
        };
        for (const auto& b : bars) {
            Object* o = self->child(kind + b.side);
            if (!o) continue;
            o->position = b.rect.centre();
            o->size = {b.rect.width(), b.rect.height()};
            o->setActive(around != nullptr);
        }
    }
}

}  // namespace pt
