/*
 * Plays one timeline at a time on an object: play picks it, tick moves its time forward, apply
 * sets the tweened values for a moment, and fire triggers the picture swaps and events passed on
 * the way. An event may itself call play, so tick and fire compare current_ with the state they
 * began with. current_ points into states, so that list must stay in place while a state plays.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace pt {

namespace {
float eased(Ease ease, float t) {
    // Each curve runs from 0 to 1. At t = 0.25, In gives 0.0625, Out 0.4375 and InOut 0.15625.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
    }
    return t;
}
float mix(float a, float b, float t) {
    return a + (b - a) * t;
}
// Summed frame times drift a little below round numbers; a cycle that is that close is done.
constexpr float kSlack = 1e-4f;
}  // namespace

void Animator::play(const std::string& name) {
    lastPlayed_ = name;
    current_ = nullptr;
    time_ = 0;
    // The search does not stop at a match: of two states with the same name, the later one is
    // played.
    if (states)
        for (auto& s : *states)
            if (s.name == name) current_ = &s;
    if (!current_) {
        logOnce("anim:" + name, "no animation state \"" + name + "\"");
        return;
    }
    apply(0);
    // fire leaves out its from time, so -1 is needed to include keys at 0.
    fire(-1, 0);  // events at the very start
}

void Animator::onShow() {
    if (!defaultState.empty()) play(defaultState);
}

void Animator::tick(float dt) {
    if (!current_) return;
    const AnimState* state = current_;
    float length = std::max(state->length, 1e-4f);
    float from = time_;
    float to = time_ + dt * speed;
    if (state->loop) {
        // Every cycle boundary crossed fires the cycle's events again.
        while (to >= length - kSlack && current_ == state) {
            // With length 1, time 0.9 and a step of 0.25, the keys in (0.9, 1] fire here, then
            // those at 0, and after the loop those in (0, 0.15].
            fire(from, length);
            // Within kSlack of the end, to - length can be slightly negative, so it is cut to 0.
            to = std::max(0.0f, to - length);
            from = -1;
            fire(from, 0);
            from = 0;
        }
        if (current_ != state) return;  // an event played another state
        time_ = to;
        fire(from, to);
        if (current_ == state) apply(time_);
    } else {
        to = to >= length - kSlack ? length : to;
        time_ = to;
        apply(time_);
        fire(from, to);
        // An event that replays this same state puts time_ back to 0, so the restarted state goes
        // on.
        if (current_ == state && time_ >= length) current_ = nullptr;
    }
}

// Picture swaps and events whose time lies in (from, to].
void Animator::fire(float from, float to) {
    const AnimState* state = current_;
    Scene* s = scene();
    for (auto& key : state->sprites) {
        if (key.time <= from || key.time > to) continue;
        Object* target = key.target.empty() ? object() : object()->find(key.target);
        auto* img = target ? target->get<Image>() : nullptr;
        if (img && s) img->sprite = s->resources().sprite(key.sprite);
    }
    for (auto& e : state->events) {
        bool inside = e.time > from && e.time <= to;
        if (!inside) continue;
        if (e.call.fn && object()) e.call.fn(*object());
        if (current_ != state) return;
    }
}

void Animator::apply(float at) {
    Object* self = object();
    if (!self || !current_) return;
    // A finished tween keeps writing its end value and later entries overwrite earlier ones, so
    // tweens that follow each other on one property must be listed in time order.
    for (auto& tw : current_->tweens) {
        Object* target = tw.target.empty() ? self : self->find(tw.target);
        if (!target) continue;
        // With start 0.5 and duration 0.25, a time of 0.6 gives t = 0.4; InOut makes that 0.352,
        // so a move from 10 to 20 stands at 13.52. A duration of 0 jumps straight to the end value
        // at its start.
        float t = tw.duration <= 0 ? (at >= tw.start ? 1.f : 0.f)
                                   : std::clamp((at - tw.start) / tw.duration, 0.f, 1.f);
        // Before its start a tween holds its first value only once it has a claim on the time.
        if (at < tw.start && tw.start > 0) continue;
        float k = eased(tw.ease, t);
        switch (tw.property) {
            case Property::Position:
                target->position = {mix(tw.from.r, tw.to.r, k), mix(tw.from.g, tw.to.g, k)};
                break;
            case Property::Scale:
                target->scale = {mix(tw.from.r, tw.to.r, k), mix(tw.from.g, tw.to.g, k)};
                break;
            case Property::RotationY: target->rotationY = mix(tw.from.r, tw.to.r, k); break;
            case Property::Color:
            case Property::Alpha: {
                Rgba* color = nullptr;
                if (auto* img = target->get<Image>())
                    color = &img->color;
                else if (auto* label = target->get<Label>())
                    color = &label->color;
                if (!color) break;
                if (tw.property == Property::Alpha) {
                    color->a = mix(tw.from.r, tw.to.r, k);
                } else {
                    *color = {mix(tw.from.r, tw.to.r, k), mix(tw.from.g, tw.to.g, k),
                              mix(tw.from.b, tw.to.b, k), mix(tw.from.a, tw.to.a, k)};
                }
                break;
            }
        }
    }
}

}  // namespace pt
