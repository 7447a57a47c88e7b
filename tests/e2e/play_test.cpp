/*
 * Drives a game session with short command scripts and checks the exit code, the error text, the
 * files the commands write and the state left behind. A test hands play() a script and usually a
 * builder that fills the scene with a few objects, made with place(), label() and buttonScene().
 * Results come back through the Outcome, through files read from disk, and through the session,
 * which stays open after play() so that its scene and clock can be read. Callbacks bound in the
 * builders write to the tests' local variables, so those must outlive the run.
 */
#include <nlohmann/json.hpp>

#include "E2eFixture.h"
#include "game/scene/MixerLayout.h"
#include "platform/Animator.h"
#include "platform/Png.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"

using namespace e2e;
using pt::Object;
using pt::Vec2;

namespace {

// Under the root a position counts from the middle of the 1080 x 1920 layout, y upwards. In a 540
// x 960 picture {0, 500} therefore lands on row 480 - 500 / 2 = 230.
Object* place(Object* parent, const char* name, Vec2 position, Vec2 size) {
    Object* o = parent->addChild(name);
    o->position = position;
    o->size = size;
    return o;
}

// The text is white so that inkInRows, which looks for bright pixels, can count it.
Object* label(Object* parent, const char* name, Vec2 position, const char* text) {
    Object* o = place(parent, name, position, {1000, 200});
    auto* l = o->add<pt::Label>();
    l->text = text;
    l->fontSize = 90;
    l->color = {1, 1, 1, 1};
    return o;
}

// A button that counts its taps, optionally under a full-screen blocking layer.
plumtik::SceneBuilder buttonScene(int* taps, bool blocked) {
    // Captures by value: the builder runs after buttonScene has returned. Only the pointer is
    // copied, so the caller's counter must live as long as the button can be tapped.
    return [=](pt::Scene& scene) {
        Object* page = place(&scene.root(), "Page", {0, 0}, {1080, 1920});
        page->add<pt::Canvas>()->order = 0;
        place(page, "Go", {0, -400}, {300, 150})
            ->add<pt::Button>()
            ->bind("Test.go()", [taps](Object&) { ++*taps; });
        if (blocked) {
            Object* dim = place(&scene.root(), "Dim", {0, 0}, {1080, 1920});
            dim->add<pt::Canvas>()->order = 10;
            // Dim has no button of its own, so a tap it takes is counted nowhere.
            dim->add<pt::Image>()->takesTaps = true;
        }
    };
}

// Bytes 24 and 25 of a PNG: bit depth and colour type (2: RGB without alpha).
bool isRgb24(const std::string& png) {
    // The size is tested first, so the reads below stay inside the string. The offset 24 is the
    // 8-byte signature, the header chunk's length and type (4 each), and the width and height (4
    // each).
    return png.size() > 26 && png.compare(1, 3, "PNG") == 0 && uint8_t(png[24]) == 8 &&
           uint8_t(png[25]) == 2;
}

// Counts the pixels from row top up to, but not including, row bottom whose first channel is above
// 128. The decoded picture holds four bytes a pixel, even when the file is RGB. The rows must lie
// within the picture, as they are not checked here.
int inkInRows(const pt::Picture& p, int top, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width; ++x) ink += p.pixels[(size_t(y) * p.width + x) * 4] > 128;
    return ink;
}

}  // namespace

TEST_F(Play, AShotOfKoreanJapaneseAndEnglishLabelsShowsAllThree) {
    auto build = [](pt::Scene& scene) {
        label(&scene.root(), "Korean", {0, 500}, "플럼틱 테이블");
        label(&scene.root(), "Japanese", {0, 0}, "プラムティクテーブル");
        label(&scene.root(), "English", {0, -500}, "Plumtik Table");
    };
    Outcome run = play("wait 0.5\nshot " + file("labels.png") + "\n", build);
    ASSERT_EQ(run.code, 0) << run.err;
    std::string png = readAll(file("labels.png"));
    EXPECT_TRUE(isRgb24(png)) << "24-bit RGB, no alpha";
    auto picture = pt::decodePng(file("labels.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    // Each label's band of rows (layout y 500, 0, -500 land at pixel rows 230, 480, 730) has ink.
    for (int centre : {230, 480, 730})
        EXPECT_GT(inkInRows(*picture, centre - 50, centre + 50), 500) << centre;
    // The top label's box is 200 high around y 500, so it starts at row 480 - 600 / 2 = 180, well
    // below these rows.
    EXPECT_EQ(inkInRows(*picture, 0, 100), 0) << "and nothing where there is no label";
}

TEST_F(Play, ATapReachesTheButtonUnlessABlockingLayerIsInFront) {
    struct Case {
        bool blocked;
        int taps;
        const char* note;
    };
    const Case cases[] = {{false, 1, ""},
                          {true, 0, "line 1: note: the tap on Page/Go went to Dim"}};
    for (const Case& c : cases) {
        int taps = 0;
        // Drops the last case's session, whose button still points at that pass's taps.
        session.reset();
        Outcome run = play("tap Page/Go\n", buttonScene(&taps, c.blocked));
        // A blocked tap is only noted, not an error: the code is 0 in both cases.
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(taps, c.taps) << "blocked: " << c.blocked;
        // With nothing on stderr find() gives npos and substr() the empty string, which matches
        // the empty note of the first case.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.note);
    }
}

TEST_F(Play, AFailingCommandStopsTheRunWithItsLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 0.1\ntap Page/Missing\ndump {dump}\n", "line 2: no object at Page/Missing\n"},
        {"tap Page/Off\ndump {dump}\n", "line 1: Page/Off is not active\n"},
        {"# sliders only\ndrag Page/Go 3\ndump {dump}\n", "line 2: Page/Go has no slider\n"},
        {"scroll Page/Go 100\ndump {dump}\n", "line 1: Page/Go has no scroll view\n"},
        {"shot /nonexistent-folder/x.png\ndump {dump}\n",
         "line 1: cannot write /nonexistent-folder/x.png\n"},
        {"dump {dump}\nwait 1\nwiat 2\n",
         "line 3: unknown command 'wiat'\n"},  // checked before anything runs
    };
    int taps = 0;
    auto build = [&](pt::Scene& scene) {
        // Builds Page at once, which the find() below needs.
        buttonScene(&taps, false)(scene);
        // Present but inactive, so that the error differs from the one for a missing object.
        place(scene.find("Page"), "Off", {0, 0}, {100, 100})->setActive(false);
    };
    for (const Case& c : cases) {
        std::string script = c.script;
        // Each script must hold the marker: without it find() returns npos and replace() throws.
        script.replace(script.find("{dump}"), 6, file("after.json"));
        Outcome run = play(script, build);
        EXPECT_EQ(run.code, 1) << c.script;
        EXPECT_EQ(run.err, c.error);
        // The cases share one file name, so a dump written by one would also fail those after it.
        EXPECT_FALSE(fs::exists(file("after.json"))) << "nothing after the failing line runs";
    }
}

TEST_F(Play, DragAndScrollMoveTheControlsAsAFingerWould) {
    std::vector<float> heard;
    int entryTaps = 0;
    auto build = [&](pt::Scene& scene) {
        Object* volume = place(&scene.root(), "Volume", {0, 600}, {800, 60});
        auto* slider = volume->add<pt::Slider>();
        slider->minValue = -80;
        slider->maxValue = 0;
        slider->bind("AudioController.ControllD3(value)",
                     [&](Object&, float v) { heard.push_back(v); });
        Object* list = place(&scene.root(), "List", {0, -200}, {800, 600});
        // The content is 2000 high in a list of 600, which leaves 1400 to scroll: neither scroll
        // in the script reaches an end.
        Object* content = place(list, "Content", {0, 0}, {800, 2000});
        list->add<pt::ScrollView>()->content = content;
        place(content, "Entry", {0, 900}, {800, 2000})
            ->add<pt::Button>()
            ->bind("Entry()", [&](Object&) { ++entryTaps; });
    };
    Outcome run =
        play("drag Volume -20\nwait 0.1\nscroll List 300\nscroll List -10\ndrag Volume 0\n", build);
    ASSERT_EQ(run.code, 0) << run.err;
    // Must stop the test here, as front() and back() of an empty vector are undefined.
    ASSERT_FALSE(heard.empty());
    // The first value heard is already the target: the drag reports nothing on its way there.
    EXPECT_EQ(heard.front(), -20);
    EXPECT_EQ(heard.back(), 0) << "the far end of the track is reachable";
    // The scrolls add up: 300 - 10 = 290.
    EXPECT_FLOAT_EQ(session->scene().find("List")->get<pt::ScrollView>()->offset(), 290);
    EXPECT_EQ(entryTaps, 0) << "even a short scroll is a drag, not a tap on the entry under it";
}

TEST_F(Play, DumpWritesTheWholeState) {
    auto build = [](pt::Scene& scene) {
        // The mixers must exist before the last line of this builder looks one up.
        buildGameMixers(scene.audio());
        Object* page = place(&scene.root(), "Page", {0, 0}, {1080, 1920});
        page->tag = "page";
        page->add<pt::Canvas>()->order = -20;
        // 10.5 and -400 are exact as floats, so the dump can be compared with plain equality.
        Object* go = place(page, "Go", {10.5f, -400}, {300, 150});
        go->rotationY = 180;
        go->add<pt::Image>();
        auto* button = go->add<pt::Button>();
        button->interactable = false;
        button->bind("EditMode.CallList(\"D1\")", [](Object&) {});
        button->bind("soundeffect.SEplay(\"set\")", [](Object&) {});
        place(go, "Caption", {0, 0}, {300, 150})->add<pt::Label>()->text = "CLEAR All";
        auto* slider = place(page, "Vol", {0, 0}, {600, 50})->add<pt::Slider>();
        slider->bind("AudioController.ControllD1(value)", [](Object&, float) {});
        slider->setValue(0.1f);
        auto* animator = place(page, "Figure", {0, 0}, {0, 0})->add<pt::Animator>();
        auto states = std::make_shared<std::vector<pt::AnimState>>();
        pt::AnimState pop;
        pop.name = "pop";
        states->push_back(pop);
        // The states go in before play(), which picks one by name.
        animator->states = states;
        animator->play("pop");
        auto* channel = page->addChild("Music")->add<pt::AudioChannel>();
        channel->setLoop(true);
        channel->setPitch(1.5f);
        page->addChild("Hidden", false);
        scene.audio().mixer(kMainMixer)->setFloat("MasterVol", -12.5f);
    };
    Outcome run = play("wait 1\ndump " + file("state.json") + "\n", build);
    ASSERT_EQ(run.code, 0) << run.err;
    // Keeps the members in file order, which the check on the record's first key needs; plain
    // nlohmann::json sorts them, and "Language" would come before "Tutorial".
    auto j = nlohmann::ordered_json::parse(readAll(file("state.json")));

    EXPECT_DOUBLE_EQ(j["time"].get<double>(), 1.0);
    EXPECT_EQ(j["record"]["Language"], "Kor") << "a new record, as its save file holds it";
    EXPECT_EQ(j["record"].begin().key(), "Tutorial") << "in the save file's member order";
    EXPECT_EQ(j["prefs"]["lang"], "Kor");
    EXPECT_TRUE(j["log"].is_array());
    EXPECT_EQ(j["mixer"]["MasterVol"], -12.5);
    EXPECT_EQ(j["mixer"]["Dmixer"], 0.0);

    std::vector<std::string> paths;
    for (auto& o : j["objects"]) paths.push_back(o["path"]);
    // A parent comes before its children, siblings come in the order they were added, and inactive
    // objects are listed too. The indexes into j["objects"] below rely on this order.
    EXPECT_EQ(paths, (std::vector<std::string>{"Page", "Page/Go", "Page/Go/Caption", "Page/Vol",
                                               "Page/Figure", "Page/Music", "Page/Hidden"}));
    auto& page = j["objects"][0];
    EXPECT_EQ(page["tag"], "page");
    EXPECT_EQ(page["order"], -20);
    // Braces around one string make an array of one here, not a bare string.
    EXPECT_EQ(page["components"], nlohmann::ordered_json({"Canvas"}));
    auto& go = j["objects"][1];
    EXPECT_EQ(go["components"], nlohmann::ordered_json({"Image", "Button"}));
    EXPECT_TRUE(go["sprite"].is_null());
    EXPECT_EQ(go["interactable"], false);
    EXPECT_EQ(go["calls"],
              nlohmann::ordered_json({"EditMode.CallList(\"D1\")", "soundeffect.SEplay(\"set\")"}));
    EXPECT_EQ(go["rotationY"], 180.0);
    EXPECT_EQ(go["position"], nlohmann::ordered_json({10.5, -400.0}));
    // Asked with contains(), since [] on a missing key would add it as null.
    EXPECT_FALSE(go.contains("label"));
    EXPECT_EQ(j["objects"][2]["label"], "CLEAR All");
    EXPECT_EQ(j["objects"][3]["slider"], 0.1) << "written as the float reads, not 0.10000000149";
    EXPECT_EQ(j["objects"][3]["calls"],
              nlohmann::ordered_json({"AudioController.ControllD1(value)"}));
    EXPECT_EQ(j["objects"][4]["anim"], "pop");
    EXPECT_EQ(j["objects"][6]["active"], false);

    // Stops the test unless there is exactly one channel, before the first is read.
    ASSERT_EQ(j["channels"].size(), 1u);
    auto& music = j["channels"][0];
    EXPECT_EQ(music["path"], "Page/Music");
    EXPECT_TRUE(music["clip"].is_null());
    EXPECT_EQ(music["playing"], false);
    EXPECT_EQ(music["loop"], true);
    EXPECT_EQ(music["mute"], false);
    EXPECT_EQ(music["pitch"], 1.5);
}

TEST_F(Play, TheGamesSceneRunsHeadlessInVirtualTime) {
    options.seed = 7;
    // No builder is given, so the game's own scene runs.
    Outcome run =
        play("wait 1\nshot " + file("title.png") + "\nwait 2.5\ndump " + file("state.json") + "\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(isRgb24(readAll(file("title.png"))));
    auto j = nlohmann::json::parse(readAll(file("state.json")));
    // 1 + 2.5: the shot between the waits takes no virtual time.
    EXPECT_DOUBLE_EQ(j["time"].get<double>(), 3.5);
    std::map<std::string, bool> active;
    for (auto& o : j["objects"]) active[o["path"]] = o["active"];
    EXPECT_TRUE(active.count("Main"));
    EXPECT_FALSE(active["TitleCan"]) << "the title screen is gone after 3 s";
    EXPECT_TRUE(j["mixer"].contains("MasterVol"));
}

TEST_F(Play, HeadlessTheLocalClockMovesWithVirtualTime) {
    // Opens the session; the second play() gives no builder and goes on with the same one, so the
    // two clock readings can be subtracted.
    ASSERT_EQ(play("wait 0\n", [](pt::Scene&) {}).code, 0);
    const int64_t start = session->scene().clock().nowTicks();
    ASSERT_EQ(play("wait 2\nclock 60\n").code, 0);
    // 2 s waited and 60 s added by the clock command, exact to the tick.
    EXPECT_EQ(session->scene().clock().nowTicks() - start, 62 * pt::kTicksPerSecond);
}

TEST_F(Play, ClockAndQuit) {
    Outcome first = play("wait 0\n", [](pt::Scene&) {});
    ASSERT_EQ(first.code, 0);
    // A source that stands still at 1000 s leaves only the clock commands to move the time: 7200 -
    // 1800 = 5400. It can be set only once the first play() has opened the session.
    session->scene().clock().setSource([] { return int64_t(1000) * pt::kTicksPerSecond; });
    Outcome run = play("clock 7200\nclock -1800\nquit\nwait 5\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(session->scene().clock().nowTicks(), int64_t(1000 + 5400) * pt::kTicksPerSecond);
    EXPECT_DOUBLE_EQ(session->scene().time(), 0) << "nothing runs after quit";
    EXPECT_TRUE(session->quitting());
}
