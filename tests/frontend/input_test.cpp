/*
 * Checks which object a press finds and what the gesture then does to it. The hit tests arrange a
 * small scene, start it, build its draw list and ask hitTest what lies at a point. The gesture
 * tests feed a PointerInput a press, some moves and a release, then look at tap counters, the
 * slider's value or the scroll offset. Points are in layout units from the canvas centre, so a
 * button at {0, 0} sized 200 by 100 reaches from -100 to 100 across.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

#include "FrontendFixture.h"

using namespace pt;

namespace {

// The button counts its taps through the address of this struct's own counter, so a scene is built
// in place for its test and must not be copied or moved while the button lives.
struct InputScene {
    Scene scene;
    int taps = 0;
    Object* ok = nullptr;
    InputScene() { ok = fixture::button(&scene.root(), "OK", {0, 0}, {200, 100}, &taps); }
    Object* hit(Vec2 p) { return hitTest(drawList(scene.root()), p); }
};

}  // namespace

TEST(HitTest, TopmostObjectThatTakesTapsWins) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture and must reach everything
        // through the scene they are handed.
        void (*arrange)(InputScene&);
        const char* expected;  // name of the object hit, or "" for none
    };
    const Case cases[] = {
        {"a button alone", [](InputScene&) {}, "OK"},
        {"a later sibling is in front",
         [](InputScene& s) {
             fixture::place(&s.scene.root(), "Front", {0, 0}, {50, 50})->add<Image>()->takesTaps =
                 true;
         },
         "Front"},
        {"an image that does not take taps lets them through",
         [](InputScene& s) {
             fixture::place(&s.scene.root(), "Deco", {0, 0}, {50, 50})->add<Image>();
         },
         "OK"},
        {"a blocking layer on a higher canvas swallows them",
         [](InputScene& s) { fixture::blocker(&s.scene.root(), 5); }, "Blocker"},
        {"a blocker on a lower canvas is behind",
         [](InputScene& s) {
             // OK gets a canvas of its own at 10, which beats the blocker's 5 although the blocker
             // comes later in the tree.
             s.ok->add<Canvas>()->order = 10;
             fixture::blocker(&s.scene.root(), 5);
         },
         "OK"},
        {"an inactive blocker does nothing",
         [](InputScene& s) { fixture::blocker(&s.scene.root(), 5)->setActive(false); }, "OK"},
        {"a disabled button takes nothing",
         [](InputScene& s) { s.ok->get<Button>()->enabled = false; }, ""},
        {"a non-interactable button still takes (and wastes) the tap",
         [](InputScene& s) { s.ok->get<Button>()->interactable = false; }, "OK"},
    };
    for (const Case& c : cases) {
        InputScene s;
        c.arrange(s);
        s.scene.start();
        Object* got = s.hit({10, 10});
        EXPECT_EQ(got ? got->name : "", std::string(c.expected)) << c.what;
    }
}

TEST(HitTest, NothingOffTheCanvasIsHit) {
    Scene scene;
    int taps = 0;
    fixture::button(&scene.root(), "Wide", {0, 0}, {3000, 100}, &taps);
    scene.start();
    // The button reaches 1500 to either side, but the canvas ends at 540: 530 is still on it and
    // 600 is not, though both points are on the button.
    EXPECT_NE(hitTest(drawList(scene.root()), {530, 0}), nullptr);
    EXPECT_EQ(hitTest(drawList(scene.root()), {600, 0}), nullptr)
        << "a press on the bars beside the canvas";
}

TEST(HitTest, EntriesScrolledOutOfTheirListAreNotHit) {
    Scene scene;
    int taps = 0;
    Object* list = fixture::place(&scene.root(), "List", {0, 0}, {400, 200});
    list->add<ScrollView>();
    // Spans -170 to -70 in a list whose lower edge is at -100, so just the strip from -100 to -70
    // shows: -150 is cut off, -90 is not.
    fixture::button(list, "Straddling", {0, -120}, {400, 100}, &taps);
    scene.start();
    EXPECT_EQ(hitTest(drawList(scene.root()), {0, -150}), nullptr);
    EXPECT_NE(hitTest(drawList(scene.root()), {0, -90}), nullptr)
        << "the visible part still takes taps";
}

TEST(Pointer, TapIsPressAndReleaseOnTheSameObjectWithoutADrag) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // press at the first point, release at the last
        int taps;
    };
    const Case cases[] = {
        {"press and release in place", {{0, 0}, {0, 0}}, 1},
        {"a small wobble is still a tap", {{0, 0}, {10, 8}, {5, 5}}, 1},
        {"released off the button", {{0, 0}, {300, 0}}, 0},
        {"dragged away and back is not a tap", {{0, 0}, {60, 0}, {0, 0}}, 0},
        {"pressed off, released on", {{300, 0}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        InputScene s;
        s.scene.start();
        PointerInput pointer(s.scene.root());
        pointer.press(c.path.front());
        // The first and last points belong to press and release, so a two-point path makes no move
        // at all. Writing i + 1 < size() avoids subtracting from an unsigned size.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) pointer.move(c.path[i]);
        pointer.release(c.path.back());
        EXPECT_EQ(s.taps, c.taps) << c.what;
    }
}

TEST(Pointer, ATapUnderABlockingLayerGoesToTheLayer) {
    InputScene s;
    fixture::blocker(&s.scene.root(), 5);
    s.scene.start();
    PointerInput pointer(s.scene.root());
    pointer.press({0, 0});
    EXPECT_EQ(pointer.release({0, 0}), s.scene.find("Blocker"));
    EXPECT_EQ(s.taps, 0);
}

TEST(Pointer, SliderFollowsTheDragAndNotifiesEachChange) {
    Scene scene;
    Object* o = fixture::place(&scene.root(), "Volume", {0, 0}, {400, 40});
    auto* slider = o->add<Slider>();
    slider->minValue = -80;
    slider->maxValue = 0;
    std::vector<float> heard;
    slider->bind("Test.volume(value)", [&](Object&, float v) { heard.push_back(v); });
    scene.start();
    PointerInput pointer(scene.root());
    pointer.press({-100, 0});  // a quarter along the track
    pointer.move({100, 5});
    pointer.move({400, 0});  // past the end: clamped
    EXPECT_EQ(pointer.release({400, 0}), nullptr) << "a slider drag is never a tap";
    // The track runs from -200 to 200 over a range of 80: x = -100 is a quarter, -80 + 0.25 * 80 =
    // -60, and x = 100 is three quarters, -20. Releasing at the clamped end changes nothing, so no
    // fourth value is heard.
    EXPECT_EQ(heard, (std::vector<float>{-60, -20, 0}));

    o->rotationY = 180;  // mirrored, the track runs right to left
    pointer.press({100, 0});
    pointer.release({100, 0});
    EXPECT_FLOAT_EQ(slider->value(), -60);
    Vec2 at = PointerInput::sliderPoint(*o, 0.25f);
    EXPECT_FLOAT_EQ(at.x, 100);
}

TEST(Pointer, ScrollViewFollowsADragAndTheEntryUnderItIsNotTapped) {
    Scene scene;
    int taps = 0;
    Object* list = fixture::place(&scene.root(), "List", {0, 0}, {400, 200});
    Object* content = fixture::place(list, "Content", {0, 0}, {400, 600});
    auto* scroll = list->add<ScrollView>();
    scroll->content = content;
    fixture::button(content, "Entry", {0, 250}, {400, 100}, &taps);
    scene.start();
    scroll->scrollTo(0);
    PointerInput pointer(scene.root());

    Vec2 entry = worldRect(*scene.find("List/Content/Entry")).centre();
    pointer.press(entry);
    pointer.move({entry.x, entry.y + 10});
    EXPECT_FLOAT_EQ(scroll->offset(), 0) << "within the threshold nothing moves yet";
    // The offset becomes 150 and not 140: the 10 units held back by the threshold are made up once
    // the drag begins.
    pointer.move({entry.x, entry.y + 150});
    EXPECT_FLOAT_EQ(scroll->offset(), 150) << "then the content follows the whole travel";
    pointer.release({entry.x, entry.y + 150});
    EXPECT_EQ(taps, 0);

    pointer.press({0, 0});
    // The content is 600 high in a list of 200, which leaves 400 to scroll, so 900 more overshoots
    // the end.
    pointer.move({0, 900});
    pointer.release({0, 900});
    EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset()) << "clamped at the end of the content";
}

TEST(Pointer, AGestureThatOutlivesItsObjectIsHarmless) {
    Scene scene;
    Object* o = fixture::place(&scene.root(), "Volume", {0, 0}, {400, 40});
    o->add<Slider>();
    scene.start();
    PointerInput pointer(scene.root());
    pointer.press({0, 0});
    destroy(o);
    scene.endFrame();
    pointer.move({100, 0});
    EXPECT_EQ(pointer.release({100, 0}), nullptr);
}

// A list rebuilt under the finger: the entry pressed is gone, and a new one at
// the same place (very likely in the old one's memory) is not tapped by the release.
TEST(Pointer, AReleaseOnANewObjectWhereThePressedOneWasIsNoTap) {
    Scene scene;
    int oldTaps = 0, newTaps = 0;
    Object* list = fixture::place(&scene.root(), "List", {0, 0}, {400, 400});
    Object* entry = fixture::button(list, "Entry", {0, 0}, {400, 100}, &oldTaps);
    scene.start();
    PointerInput pointer(scene.root());
    pointer.press({0, 0});
    destroy(entry);
    scene.endFrame();
    // Same name, place and size as the entry pressed, so neither the name nor the point can tell
    // the two apart; the separate counters can.
    Object* rebuilt = fixture::button(list, "Entry", {0, 0}, {400, 100}, &newTaps);
    EXPECT_EQ(pointer.pressed(), nullptr) << "the pressed entry is gone";
    EXPECT_EQ(pointer.release({0, 0}), nullptr);
    EXPECT_EQ(oldTaps + newTaps, 0);
    pointer.press({0, 0});
    EXPECT_EQ(pointer.release({0, 0}), rebuilt) << "a fresh press taps it";
    EXPECT_EQ(newTaps, 1);
}
