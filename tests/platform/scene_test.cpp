/*
 * Exercises the object tree of a scene: activation, lookups, copying, destruction and the
 * per-frame update, along with a button, a slider and a label. Two small components record what
 * happens to them by writing into a vector owned by the test, so the order of calls can be
 * compared as a list of strings. The trees are mostly built before the scene starts, and the tests
 * then change them and compare the record after each change.
 */
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/Ui.h"

using namespace pt;

namespace {
// Writes every lifecycle call into a shared journal.
struct Journal : ComponentOf<Journal> {
    std::vector<std::string>* out = nullptr;
    std::string who;
    void onCreate() override { out->push_back(who + ".create"); }
    void onShow() override { out->push_back(who + ".show"); }
    void onHide() override { out->push_back(who + ".hide"); }
    void onDestroy() override { out->push_back(who + ".destroy"); }
};

// The journal pointer is null until it is set here, after add(), and the callbacks use it
// unchecked. That is why this is called only on objects that are not live yet: under an inactive
// page, or on a template outside the scene.
Journal* journal(Object* o, std::vector<std::string>& out) {
    auto* j = o->add<Journal>();
    j->out = &out;
    j->who = o->name;
    return j;
}
}  // namespace

TEST(SceneTree, ActivationRunsDepthFirstInChildOrderAndCreatesOnce) {
    std::vector<std::string> calls;  // outlives the scene, whose end destroys everything
    Scene scene;
    Object* page = scene.root().addChild("page", false);
    Object* a = page->addChild("a");
    Object* a1 = a->addChild("a1");
    Object* b = page->addChild("b");
    for (Object* o : {page, a, a1, b}) journal(o, calls);
    scene.start();
    EXPECT_TRUE(calls.empty()) << "an inactive page runs nothing";

    page->setActive(true);
    // An object gets both its create and its show before its children get theirs, and the whole
    // branch of "a" is done before "b" begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"page.create", "page.show", "a.create", "a.show",
                                               "a1.create", "a1.show", "b.create", "b.show"}));
    calls.clear();
    page->setActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"page.hide", "a.hide", "a1.hide", "b.hide"}));
    EXPECT_FALSE(a1->activeInHierarchy()) << "a hidden parent hides its children";
    EXPECT_TRUE(a1->activeSelf());
    calls.clear();
    page->setActive(true);
    // Create is missing this time: it belongs to the first activation only, while show comes with
    // every one.
    EXPECT_EQ(calls, (std::vector<std::string>{"page.show", "a.show", "a1.show", "b.show"}));
}

TEST(SceneTree, LookupsByNameIndexPathAndTag) {
    Scene scene;
    Object* panel = scene.root().addChild("Panel");
    Object* content = panel->addChild("Scroll")->addChild("Content");
    content->tag = "List";
    EXPECT_EQ(scene.find("Panel/Scroll/Content"), content);
    EXPECT_EQ(content->path(), "Panel/Scroll/Content");
    // The cast picks the lookup by index; a bare 0 is also a null pointer constant, and child()
    // takes names too.
    EXPECT_EQ(panel->child(size_t(0))->name, "Scroll");
    EXPECT_EQ(panel->child("Nope"), nullptr);
    // The path breaks in the middle, not at its last part, and the lookup still has to give null
    // instead of going on from a missing object.
    EXPECT_EQ(scene.find("Panel/Nope/Content"), nullptr);
    EXPECT_EQ(scene.findWithTag("List"), content);
    EXPECT_EQ(scene.findWithTag("None"), nullptr);
}

TEST(SceneTree, InstantiateCopiesComponentsAndDestroyRunsAtOnce) {
    std::vector<std::string> calls;  // outlives the scene, whose end destroys everything
    Scene scene;
    Object* list = scene.root().addChild("list");
    // The template stands outside the scene, so starting the scene runs none of its callbacks; the
    // journal stays empty until a copy is made.
    Object templ("entry");
    templ.addChild("ItemName")->add<Label>()->text = "template";
    journal(&templ, calls);
    scene.start();

    // The copied Journal keeps the same vector pointer and name, so the copy's calls land in the
    // same list under "entry". As the parent is live, create and show run before instantiate
    // returns.
    Object* copy = instantiate(templ, list);
    EXPECT_EQ(calls, (std::vector<std::string>{"entry.create", "entry.show"}));
    ASSERT_NE(copy->find("ItemName"), nullptr);
    copy->find("ItemName")->get<Label>()->text = "copy";
    EXPECT_EQ(templ.find("ItemName")->get<Label>()->text, "template");
    // A copied component must point at its new object and not at the template's.
    EXPECT_EQ(copy->get<Journal>()->object(), copy);

    calls.clear();
    destroy(copy);
    EXPECT_EQ(calls, (std::vector<std::string>{"entry.hide", "entry.destroy"}));
    EXPECT_EQ(list->childCount(), 0u) << "gone from the tree at once";
    scene.endFrame();
}

TEST(SceneTree, ButtonHandlerMayDestroyItsOwnObject) {
    Scene scene;
    Object* entry = scene.root().addChild("entry");
    auto* button = entry->add<Button>();
    int ran = 0;
    // The handler destroys the object that owns the button while click() is still going through
    // its handlers. The second handler must run all the same, which makes the count 2.
    button->bind("destroy", [&](Object& self) {
        destroy(&self);
        ++ran;
    });
    button->bind("after", [&](Object&) { ++ran; });
    scene.start();
    button->click();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(scene.root().childCount(), 0u);
    scene.endFrame();
}

TEST(Ui, SliderNotifiesOnUserMovesOnlyAndLabelBreaksLines) {
    Scene scene;
    auto* slider = scene.root().addChild("s")->add<Slider>();
    slider->minValue = -40;
    slider->maxValue = 0;
    std::vector<float> heard;
    slider->bind("vol", [&](Object&, float v) { heard.push_back(v); });
    slider->setValue(-10);
    slider->dragTo(0);
    // dragTo takes a fraction of the range, not a value: over -40 to 0, a drag to 0 gives -40 and
    // one to 0.5 gives -20. setValue(-10) above changes the slider without being heard.
    slider->dragTo(0.5f);
    slider->dragTo(0.5f);  // no move, no notification
    EXPECT_EQ(heard, (std::vector<float>{-40, -20}));

    Label label;
    label.text = "Exit<br>Edit Mode\nnow";
    EXPECT_EQ(label.lines(), (std::vector<std::string>{"Exit", "Edit Mode", "now"}));
}

namespace {
// Writes its name into a shared journal at every update; may run a change of the tree.
struct Ticker : ComponentOf<Ticker> {
    std::vector<std::string>* out = nullptr;
    std::string who;
    std::function<void()> then;
    void update(float) override {
        out->push_back(who);
        // The function is moved out of the member before it runs, so it runs in one update only,
        // and the member is already empty while the tree is being changed.
        if (then) std::exchange(then, {})();
    }
};

Ticker* ticker(Object* o, std::vector<std::string>& out, const std::string& who) {
    auto* t = o->add<Ticker>();
    t->out = &out;
    t->who = who;
    return t;
}
}  // namespace

// A frame updates the live components, in tree order, from a list kept between
// frames: every change of the tree (an object on or off, a child or a component
// added, an object destroyed) shows in the next frame's list and in no earlier one.
TEST(SceneTree, AFrameUpdatesTheLiveComponentsInTreeOrderAndEveryChangeShowsNextFrame) {
    std::vector<std::string> calls;
    Scene scene;
    Object* page = scene.root().addChild("page");
    Object* a = page->addChild("a");
    Object* off = page->addChild("off", false);
    ticker(off->addChild("under off"), calls, "under off");
    Object* b = page->addChild("b");
    ticker(a, calls, "a");
    ticker(b, calls, "b");
    scene.start();
    // Runs one whole frame and returns just the names written during it, as the journal is cleared
    // first.
    auto frame = [&] {
        calls.clear();
        scene.step(kFrameSeconds);
        scene.endFrame();
        return calls;
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(frame(), (Calls{"a", "b"})) << "nothing under an object that is off";

    // "a" is updated first, so these changes happen in the middle of the frame, and one of them
    // adds a component to the very object being updated.
    a->get<Ticker>()->then = [&] {
        off->setActive(true);
        ticker(a, calls, "a2");
        ticker(page->addChild("c"), calls, "c");
    };
    EXPECT_EQ(frame(), (Calls{"a", "b"}))
        << "what a frame's update changes waits for the next frame";
    // Order follows the tree and not the time of adding: "a2" sits on the same object as "a",
    // "off" stands between "a" and "b", and "c" is the last child.
    EXPECT_EQ(frame(), (Calls{"a", "a2", "under off", "b", "c"}));

    a->get<Ticker>()->then = [&] {
        destroy(b);
        off->setActive(false);
    };
    // "b" was in this frame's list when the frame began, so its turn has to be skipped once "a"
    // has destroyed it.
    EXPECT_EQ(frame(), (Calls{"a", "a2", "c"}))
        << "an object destroyed or switched off earlier in the frame is not updated";
    EXPECT_EQ(frame(), (Calls{"a", "a2", "c"}));
    // This switches off one component and not its object, so "a2" on the same object goes on.
    a->get<Ticker>()->enabled = false;
    EXPECT_EQ(frame(), (Calls{"a2", "c"})) << "a component switched off is skipped";
}
