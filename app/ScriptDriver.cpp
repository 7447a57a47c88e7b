/*
 * Plays parsed commands against a live session, one after another. Taps, drags, scrolls and keys
 * go in through the session's pointer and event handling instead of calling the scene's objects
 * directly. A path that cannot be used or a file that cannot be written throws Failure, which
 * runScript turns into one line on err and the result 1; what earlier commands did is not undone.
 * A touch that ends up on something else only draws a note, and the script goes on.
 */
#include "app/ScriptDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "app/Dump.h"
#include "app/Session.h"
#include "platform/Storage.h"
#include "platform/Ui.h"

namespace plumtik {

namespace {

struct Failure {
    std::string why;
};

// The root counts as no object, as it stands for the scene itself. Inactive objects are refused
// here, so the callers can go straight on to the target's rectangle or components.
pt::Object& activeAt(pt::Scene& scene, const std::string& path) {
    pt::Object* o = scene.find(path);
    if (!o || o == &scene.root()) throw Failure{"no object at " + path};
    if (!o->activeInHierarchy()) throw Failure{path + " is not active"};
    return *o;
}

std::string nameOf(const pt::Object* o) {
    return o ? o->path() : std::string("nothing that takes taps");
}

bool within(const pt::Object* o, const pt::Object& outer) {
    for (; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

void tap(Session& s, const Command& c, std::ostream& err) {
    pt::Object& target = activeAt(s.scene(), c.text);
    // The press lands at the target's centre, where something else may lie on top; comparing the
    // target with what release returns shows that.
    pt::Vec2 at = pt::worldRect(target).centre();
    s.pointer().press(at);
    pt::Object* got = s.pointer().release(at);
    if (got != &target)
        err << "line " << c.line << ": note: the tap on " << c.text << " went to "
            << nameOf(s.pointer().pressed()) << "\n";
}

void drag(Session& s, const Command& c, std::ostream& err) {
    pt::Object& target = activeAt(s.scene(), c.text);
    auto* slider = target.get<pt::Slider>();
    if (!slider) throw Failure{c.text + " has no slider"};
    float range = slider->maxValue - slider->minValue;
    // Turns the value into a place along the track: 5 on a slider from 0 to 20 gives 0.25, and
    // values beyond the ends are clamped to them. A slider whose ends are equal would divide by
    // zero, so it gets 0.
    float fraction =
        range == 0 ? 0 : std::clamp(float((c.number - slider->minValue) / range), 0.0f, 1.0f);
    pt::Vec2 at = pt::PointerInput::sliderPoint(target, fraction);
    // The track's far end lies just outside its own area: the finger lands inside
    // and slides to the end, so the slider's top is reachable too.
    s.pointer().press(pt::PointerInput::sliderPoint(target, std::min(fraction, 0.999f)));
    s.pointer().move(at);
    s.pointer().release(at);
    if (s.pointer().pressed() != &target)
        err << "line " << c.line << ": note: the drag on " << c.text << " went to "
            << nameOf(s.pointer().pressed()) << "\n";
}

void scroll(Session& s, const Command& c, std::ostream& err) {
    pt::Object& target = activeAt(s.scene(), c.text);
    if (!target.get<pt::ScrollView>()) throw Failure{c.text + " has no scroll view"};
    pt::Vec2 at = pt::worldRect(target).centre();
    float dy = float(c.number);
    s.pointer().press(at);
    // A short scroll first wanders sideways past the threshold, as a finger
    // would, so that it is a drag and never a tap on the entry under it.
    if (std::abs(dy) <= pt::PointerInput::kDragThreshold)
        s.pointer().move({at.x + 2 * pt::PointerInput::kDragThreshold, at.y});
    s.pointer().move({at.x, at.y + dy});
    s.pointer().release({at.x, at.y + dy});
    pt::Object* pressed = s.pointer().pressed();
    // The press may take hold of an entry inside the list, so anything within the target counts as
    // a hit; a press that took hold of nothing draws no note either.
    if (pressed && !within(pressed, target))
        err << "line " << c.line << ": note: the scroll on " << c.text << " went to "
            << nameOf(pressed) << "\n";
}

// A key goes in as the window's own events would: pressed, then let go.
void key(Session& s, const Command& c) {
    // parseScript has already refused unknown names; the empty stroke is a fallback for commands
    // built in another way.
    const KeyStroke stroke = keyNamed(c.text).value_or(KeyStroke{});
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = stroke.keycode;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(stroke.keycode);
    event.key.keysym.mod = Uint16(stroke.modifiers);
    s.handle(event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    s.handle(event);
}

void write(const std::string& path, const std::string& bytes) {
    if (!pt::writeFileAtomic(path, bytes)) throw Failure{"cannot write " + path};
}

}  // namespace

int runScript(Session& session, const std::vector<Command>& commands, std::ostream& err) {
    for (const Command& c : commands) {
        // The game can quit during an earlier command; the rest of the script is then skipped
        // without counting as a failure.
        if (session.quitting()) return 0;
        try {
            switch (c.kind) {
                case Command::Kind::Wait: session.run(c.number); break;
                case Command::Kind::Live: session.runLive(c.number); break;
                case Command::Kind::Tap: tap(session, c, err); break;
                case Command::Kind::Drag: drag(session, c, err); break;
                case Command::Kind::Scroll: scroll(session, c, err); break;
                case Command::Kind::Key: key(session, c); break;
                case Command::Kind::Shot: {
                    pt::Picture picture = session.capture();
                    std::string png;
                    if (picture.pixels.empty() || !pt::encodePng(picture, png))
                        throw Failure{"cannot capture the screen"};
                    write(c.text, png);
                    break;
                }
                case Command::Kind::Dump:
                    // With the replace handler, text that is not valid UTF-8 gets substitute
                    // characters; by default dump would throw, and the catch below takes only
                    // Failure.
                    write(c.text,
                          dumpState(session.scene())
                                  .dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
                              "\n");
                    break;
                case Command::Kind::Clock: session.scene().clock().shift(c.number); break;
                case Command::Kind::Quit: session.scene().app().quit(); return 0;
            }
        } catch (const Failure& f) {
            err << "line " << c.line << ": " << f.why << "\n";
            return 1;
        }
    }
    return 0;
}

int runScript(Session& session, std::string_view script, std::ostream& err) {
    std::string error;
    auto commands = parseScript(script, error);
    if (!commands) {
        err << error << "\n";
        return 1;
    }
    return runScript(session, *commands, err);
}

}  // namespace plumtik
