#include "Player.h"

#include <charconv>

#include "platform/Input.h"
#include "platform/Layout.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace soak {

namespace {

// A path a script line can carry: no comment mark, no line break, no space at either end.
bool scriptable(const std::string& path) {
    return !path.empty() && path.find_first_of("#\n\r") == std::string::npos &&
           path.front() != ' ' && path.back() != ' ';
}

bool within(const pt::Object* o, const pt::Object& outer) {
    for (; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

// Where the script driver's gesture lands, the way the pointer decides it.
bool reachable(const std::vector<pt::DrawItem>& drawn, const pt::DrawItem& item, Gesture gesture) {
    const pt::Vec2 centre = pt::worldRect(*item.object).centre();
    if (!pt::kCanvasRect.contains(centre) || !item.rect.contains(centre) ||
        (item.clipped && !item.clip.contains(centre)))
        return false;
    pt::Object* hit = pt::hitTest(drawn, centre);
    if (gesture != Gesture::Scroll) return hit == item.object;
    if (hit) return within(hit, *item.object) && !hit->get<pt::Slider>();
    // Nothing tappable there: the topmost scroll view under the point takes the drag.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (auto* view = it->object->get<pt::ScrollView>();
            view && view->enabled && it->rect.contains(centre))
            return it->object == item.object;
    return false;
}

std::string number(double value, int decimals) {
    char text[48];
    auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

}  // namespace

std::vector<Control> reachableControls(pt::Scene& scene) {
    const std::vector<pt::DrawItem> drawn = pt::drawList(scene.root());
    std::vector<Control> found;
    for (const pt::DrawItem& item : drawn) {
        pt::Object& o = *item.object;
        std::optional<Gesture> gesture;
        if (auto* slider = o.get<pt::Slider>(); slider && slider->enabled && slider->interactable)
            gesture = Gesture::Drag;
        else if (auto* button = o.get<pt::Button>(); button && button->enabled)
            gesture = Gesture::Tap;
        else if (auto* view = o.get<pt::ScrollView>();
                 view && view->enabled && view->maxOffset() > 0)
            gesture = Gesture::Scroll;
        if (!gesture) continue;
        const std::string path = o.path();
        if (scriptable(path) && scene.find(path) == &o && reachable(drawn, item, *gesture))
            found.push_back({&o, *gesture});
    }
    return found;
}

bool resetsData(const pt::Object& control) {
    auto* button = control.get<pt::Button>();
    if (!button) return false;
    for (const pt::Call& call : button->onClick)
        if (call.text.find("DataReset") != std::string::npos) return true;
    return false;
}

std::string Player::next(pt::Scene& scene) {
    const int roll = random_.range(1, 100);
    if (roll <= 5) return clockJump();
    if (roll <= 25) return pause();
    std::vector<Control> controls = reachableControls(scene);
    // Most steps tap; a drag or a scroll where the page has one.
    const Gesture wanted = roll <= 35 ? Gesture::Drag : roll <= 45 ? Gesture::Scroll : Gesture::Tap;
    std::vector<Control> some;
    for (const Control& c : controls)
        if (c.gesture == wanted) some.push_back(c);
    if (some.empty()) some = controls;
    if (some.empty()) return pause();
    const Control& chosen = some[size_t(random_.range(0, int(some.size()) - 1))];
    // The data reset only once in a while, so that a soak still reaches a long game.
    if (resetsData(*chosen.object) && random_.range(1, 20) != 1) return pause();
    return gesture(chosen);
}

std::string Player::gesture(const Control& control) {
    const std::string path = control.object->path();
    std::string line;
    switch (control.gesture) {
        case Gesture::Tap: line = "tap " + path; break;
        case Gesture::Drag: {
            auto* slider = control.object->get<pt::Slider>();
            double value = between(slider->minValue, slider->maxValue);
            line = "drag " + path + " " + number(value, slider->wholeNumbers ? 0 : 3);
            break;
        }
        case Gesture::Scroll: {
            double dy = between(100, 1500) * (random_.range(0, 1) ? 1 : -1);
            line = "scroll " + path + " " + number(dy, 0);
            break;
        }
    }
    // A finger lifts and the next one comes a moment later.
    return line + "\nwait " + number(between(0.05, 0.8), 2) + "\n";
}

// Mostly a glance, sometimes a while, now and then minutes of listening.
std::string Player::pause() {
    const int roll = random_.range(1, 100);
    double seconds = roll <= 85 ? between(0.1, 3) : roll <= 98 ? between(3, 45) : between(45, 600);
    return "wait " + number(seconds, 2) + "\n";
}

// The phone's clock set forward or back: by minutes, hours or days.
std::string Player::clockJump() {
    const int roll = random_.range(1, 100);
    double seconds = roll <= 50   ? between(1, 600)
                     : roll <= 85 ? between(600, 6 * 3600)
                                  : between(6 * 3600, 3 * 86400);
    if (random_.range(1, 100) <= 35) seconds = -seconds;
    return "clock " + number(seconds, 0) + "\n";
}

}  // namespace soak
