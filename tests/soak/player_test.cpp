// The random player reaches what a finger could reach, and nothing else: taps on
// the topmost controls, drags on sliders, scrolls on lists that scroll.
#include "Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/Script.h"
#include "platform/Ui.h"

namespace {

pt::Object* box(pt::Object* parent, const std::string& name, pt::Vec2 at, pt::Vec2 size) {
    pt::Object* o = parent->addChild(name);
    o->position = at;
    o->size = size;
    return o;
}

pt::Object* button(pt::Object* parent, const std::string& name, pt::Vec2 at,
                   const std::string& call = "Page.Go()") {
    pt::Object* o = box(parent, name, at, {200, 100});
    o->add<pt::Button>()->bind(call, [](pt::Object&) {});
    return o;
}

// A page of every kind of control, and of every way a control is out of reach.
class PlayerScene : public ::testing::Test {
protected:
    void SetUp() override {
        pt::Object* page = box(&scene.root(), "Page", {}, {1080, 1920});
        page->add<pt::Canvas>();
        button(page, "Open", {-300, 700});
        button(page, "Twin", {0, 700});
        button(page, "Twin", {300, 700});         // its path names the one before it
        button(page, "Odd # name", {-300, 500});  // a script line would cut it at '#'
        button(page, "Hidden", {0, 500})->setActive(false);
        // Cover is added after Covered at the same spot and is larger, 300 by 300 against 200 by
        // 100, so a tap on any point of the button lands on Cover.
        button(page, "Covered", {300, 500});
        box(page, "Cover", {300, 500}, {300, 300})->add<pt::Image>()->takesTaps =
            true;  // a blocking layer
        // Positions count from the middle of the page, which reaches 1920 / 2 = 960 up, so a
        // button at 1200 lies above its edge.
        button(page, "Off the canvas", {0, 1200});
        auto* slider = box(page, "Volume", {0, 300}, {600, 60})->add<pt::Slider>();
        slider->minValue = -80;
        slider->maxValue = 0;
        // Active and in plain view, yet out of reach because it isn't interactable.
        pt::Object* locked = box(page, "Locked", {0, 150}, {600, 60});
        locked->add<pt::Slider>()->interactable = false;
        addList(page, "Long", {-250, -400}, 1500);
        addList(page, "Short", {250, -400}, 300);
        button(page, "Reset", {0, -850}, "Setting.DataReset()");
        scene.start();
    }
    // The view is 600 high: Long's content of 1500 overflows it and can scroll, while Short's 300
    // fits and leaves nothing to scroll. That height is what makes one list a control and the
    // other not.
    void addList(pt::Object* page, const std::string& name, pt::Vec2 at, float contentHeight) {
        pt::Object* list = box(page, name, at, {400, 600});
        pt::Object* content = box(list, "Content", {0, 0}, {400, contentHeight});
        list->add<pt::ScrollView>()->content = content;
        button(content, "Entry", {0, -800});  // below the view's clip
    }
    // Keyed by path, so two controls with one path would fold into one entry; that is why the test
    // below also compares the size of the raw list.
    std::map<std::string, soak::Gesture> reachable() {
        std::map<std::string, soak::Gesture> out;
        for (const soak::Control& c : soak::reachableControls(scene))
            out[c.object->path()] = c.gesture;
        return out;
    }
    pt::Scene scene;
};

TEST_F(PlayerScene, OnlyTheControlsAFingerCouldUseByTheirPathAreReachable) {
    const std::map<std::string, soak::Gesture> expected = {
        {"Page/Open", soak::Gesture::Tap},    {"Page/Twin", soak::Gesture::Tap},
        {"Page/Volume", soak::Gesture::Drag}, {"Page/Long", soak::Gesture::Scroll},
        {"Page/Reset", soak::Gesture::Tap},
    };
    EXPECT_EQ(reachable(), expected);
    EXPECT_EQ(soak::reachableControls(scene).size(), expected.size()) << "the first twin only";
}

// The answer comes from the call text bound to the button, Setting.DataReset(), so a button bound
// to Page.Go() and a slider with no button at all both give false.
TEST_F(PlayerScene, TheDataResetIsKnownByItsBinding) {
    EXPECT_TRUE(soak::resetsData(*scene.find("Page/Reset")));
    EXPECT_FALSE(soak::resetsData(*scene.find("Page/Open")));
    EXPECT_FALSE(soak::resetsData(*scene.find("Page/Volume")));
}

TEST_F(PlayerScene, TheSameSeedPlaysTheSameStepsAndEveryStepIsAScript) {
    // Both players read the same scene, and their steps are parsed but not carried out, so the
    // page stays as SetUp built it for all 400 steps.
    soak::Player one(5), two(5);
    std::string all;
    std::map<plumtik::Command::Kind, int> kinds;
    int resets = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string step = one.next(scene);
        // ASSERT ends the test at the first difference, since comparisons after the two have
        // parted would tell nothing more.
        ASSERT_EQ(step, two.next(scene)) << "step " << i;
        all += step;
        std::string error;
        auto commands = plumtik::parseScript(step, error);
        ASSERT_TRUE(commands) << step << error;
        for (const plumtik::Command& c : *commands) ++kinds[c.kind];
        resets += step.find("Page/Reset") != std::string::npos;
    }
    using K = plumtik::Command::Kind;
    for (K kind : {K::Tap, K::Drag, K::Scroll, K::Wait, K::Clock})
        EXPECT_GT(kinds[kind], 0) << int(kind);
    EXPECT_LT(resets, 10) << "the data reset only now and then";
    EXPECT_EQ(all.find("Covered"), std::string::npos);
    EXPECT_EQ(all.find("Entry"), std::string::npos);
}

}  // namespace
