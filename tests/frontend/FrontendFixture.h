#pragma once
// Small scenes for the front end's tests: solid-colour sprites and objects
// placed in layout units.
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

namespace fixture {

// A w x h sprite of one colour; the left half of a "split" one is red, its right half blue.
inline std::shared_ptr<pt::Sprite> solid(int w, int h, uint8_t r, uint8_t g, uint8_t b,
                                         bool split = false) {
    auto s = std::make_shared<pt::Sprite>();
    s->name = "solid";
    s->picture.width = w;
    s->picture.height = h;
    s->picture.channels = 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool right = split && x >= w / 2;
            s->picture.pixels.insert(s->picture.pixels.end(),
                                     {right ? uint8_t(0) : r, g, right ? uint8_t(255) : b, 255});
        }
    return s;
}

inline pt::Object* place(pt::Object* parent, std::string name, pt::Vec2 position, pt::Vec2 size) {
    pt::Object* o = parent->addChild(std::move(name));
    o->position = position;
    o->size = size;
    return o;
}

// A button whose calls add one to *taps.
inline pt::Object* button(pt::Object* parent, std::string name, pt::Vec2 position, pt::Vec2 size,
                          int* taps) {
    pt::Object* o = place(parent, std::move(name), position, size);
    o->add<pt::Button>()->bind("Test.tap()", [taps](pt::Object&) { ++*taps; });
    return o;
}

// A full-screen image that swallows taps, on a canvas of its own.
inline pt::Object* blocker(pt::Object* parent, int order) {
    pt::Object* o = place(parent, "Blocker", {0, 0}, {1080, 1920});
    o->add<pt::Canvas>()->order = order;
    o->add<pt::Image>()->takesTaps = true;
    return o;
}

}  // namespace fixture
