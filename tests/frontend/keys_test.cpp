// The keyboard on small scenes: which back control the back key presses, the
// focus ring's order and its going, Enter on a screen-wide tap area.
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include "FrontendFixture.h"

using namespace pt;

namespace {

// A page and its popup, each a full-screen image that takes taps with a back control on it. The
// popup is a child of the page and comes after its Back button, so while active it covers that
// button. scene must be declared before keys, whose initialiser uses its root. The counters are
// bound by address, so the struct must stay where it was built.
struct KeyScene {
    Scene scene;
    KeyInput keys{scene.root()};
    int pageBack = 0, popupBack = 0;
    Object* page = nullptr;
    Object* popup = nullptr;
    KeyScene() {
        page = fixture::place(&scene.root(), "Page", {0, 0}, {1080, 1920});
        page->add<Image>()->takesTaps = true;
        fixture::button(page, "Back", {436, 850}, {150, 150}, &pageBack)->add<BackControl>();
        popup = fixture::place(page, "Popup", {0, 0},
                               {1080, 1920});  // over a dim, as the game's popups
        popup->add<Image>()->takesTaps = true;
        fixture::button(popup, "Close", {330, 330}, {100, 100}, &popupBack)->add<BackControl>();
    }
    std::string back() {
        Object* pressed = keys.press(Key::Back);
        return pressed ? pressed->name : "";
    }
};

}  // namespace

TEST(BackKey, PressesTheTopmostBackControlWhenATapCouldReachIt) {
    struct Case {
        const char* what;
        void (*arrange)(KeyScene&);
        const char* pressed;
    };
    const Case cases[] = {
        {"the popup's, over the page's", [](KeyScene&) {}, "Close"},
        {"the page's once the popup is gone", [](KeyScene& s) { s.popup->setActive(false); },
         "Back"},
        {"a layer in front keeps both", [](KeyScene& s) { fixture::blocker(&s.scene.root(), 5); },
         ""},
        {"a hidden popup control does not hand the key to the page behind the popup",
         [](KeyScene& s) { s.popup->child("Close")->setActive(false); }, ""},
        {"a control the player cannot use is passed over",
         [](KeyScene& s) {
             // With the popup still on, its image would cover Back and hide what this case is
             // about; switching it off leaves interactable as the sole obstacle.
             s.popup->setActive(false);
             s.page->child("Back")->get<Button>()->interactable = false;
         },
         ""},
    };
    for (const Case& c : cases) {
        KeyScene s;
        c.arrange(s);
        s.scene.start();
        EXPECT_EQ(s.back(), c.pressed) << c.what;
        // Adding both counters also catches a key press that taps the two controls at once, or one
        // that names a control without tapping it.
        EXPECT_EQ(s.pageBack + s.popupBack, *c.pressed ? 1 : 0) << c.what;
    }
}

TEST(FocusRing, FollowsReadingOrderAroundItsControlAndGoesWithThePointer) {
    Scene scene;
    KeyInput keys(scene.root());
    int taps = 0;
    // Out of tree order on purpose: the ring reads rows from the top, left to right.
    fixture::button(&scene.root(), "Screen", {0, 0}, {1080, 1920},
                    &taps);  // a tap-anywhere layer behind
    fixture::button(&scene.root(), "Bottom", {0, -500}, {200, 100}, &taps);
    fixture::button(&scene.root(), "TopRight", {300, 500}, {200, 100}, &taps);
    fixture::button(&scene.root(), "TopLeft", {-300, 520}, {200, 100}, &taps);
    fixture::button(&scene.root(), "Front", {0, -500}, {100, 50},
                    &taps);  // in front of Bottom's middle
    scene.start();
    std::vector<std::string> order;
    for (Object* o : reachableControls(scene.root())) order.push_back(o->name);
    EXPECT_EQ(order, (std::vector<std::string>{"TopLeft", "TopRight", "Front"}))
        << "a control under another is out of reach, a screen-wide one is no stop of the ring";

    EXPECT_EQ(keys.press(Key::Press)->name, "Screen")
        << "with nothing focused, Enter taps the screen-wide control";
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(keys.press(Key::Tab)->name, "TopLeft");
    EXPECT_EQ(keys.press(Key::BackTab)->name, "Front") << "round from the first to the last";
    EXPECT_EQ(keys.press(Key::Press)->name, "Front");
    // One tap from the screen-wide control and one from Front; the Tab moves in between add none.
    EXPECT_EQ(taps, 2);
    // The ring is looked at after a frame has passed, and is found by name as a child of the root.
    scene.advance(kFrameSeconds);
    Object* ring = scene.root().child("FocusRing");
    ASSERT_TRUE(ring);
    Object* top = ring->child("OuterTop");
    EXPECT_TRUE(top->activeInHierarchy());
    // Front is 50 high around -500, so its upper edge is at -475 and the ring's top bar must lie
    // above that.
    EXPECT_GT(top->position.y, -500 + 25) << "above the control";

    // Stands for input that did not come through keys: after the next frame the ring is hidden and
    // the focus dropped.
    scene.noteInput();  // the pointer
    scene.advance(kFrameSeconds);
    EXPECT_FALSE(top->activeInHierarchy());
    EXPECT_EQ(keys.focused(), nullptr);
}
