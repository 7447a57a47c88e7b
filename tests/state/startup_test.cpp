#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "StateFixture.h"
#include "platform/Scene.h"
#include "state/LoadManager.h"

namespace {
// The loader alone in a scene, with a mixer that has the master level.
struct LoaderScene {
    // The loader gets its mixer here, before a test starts the scene, because the ramp's first
    // step already shows right after the start.
    LoaderScene() {
        mixer = &scene.audio().addMixer("Mixer");
        scene.audio().addGroup(*mixer, "Master", pt::kNoGroup, {"MasterVol"});
        loader = scene.root().addChild("Loader")->add<LoadManager>();
        loader->Mixer = mixer;
    }
    float master() const {
        // Lies outside the levels tested, so a failed read cannot pass for one of them.
        float dB = 1000;
        mixer->getFloat("MasterVol", dB);
        return dB;
    }

    pt::Scene scene;
    pt::AudioMixer* mixer = nullptr;
    LoadManager* loader = nullptr;
};

struct Setting {
    double time;
    float dB;
};
}  // namespace

TEST_F(StateTest, TheMasterLevelRampsFromMinusThirtyToTheStoredLevel) {
    struct Case {
        float stored;
        std::optional<float> rampTop;  // the last 1 dB step; none when the ramp has none
        double finalAt;                // when the stored level is set, if not by the last step
    } cases[] = {
        {0, 0, 1.50},     // -30 .. 0, 31 steps
        {-30, -30, 0},    // one step, then the stored level at once
        {-80, {}, 0},     // below the start: straight to the stored level
        {69, 69, 4.95},   // the hundredth step reaches it
        {100, 69, 5.00},  // a hundred steps, then the jump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DataManager::reset();
        manager().gameData().Mastervol = c.stored;
        LoaderScene run;
        run.scene.start();
        std::vector<Setting> seen{{run.scene.time(), run.master()}};
        run.scene.advance(6, [&] {
            if (run.master() != seen.back().dB) seen.push_back({run.scene.time(), run.master()});
        });

        std::vector<Setting> expected;
        if (c.rampTop)
            for (int step = 0; - 30 + step <= *c.rampTop; ++step)
                expected.push_back({0.05 * step, -30.0f + step});
        if (expected.empty() || expected.back().dB != c.stored)
            expected.push_back({c.finalAt, c.stored});
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].time, expected[i].time, 1e-6) << i;
            EXPECT_EQ(seen[i].dB, expected[i].dB) << i;
        }
    }
}

TEST_F(StateTest, AMasterStoredAtItsOffValueStaysSilentThroughTheRamp) {
    manager().gameData().Mastervol = -25;  // the master slider's lowest position
    LoaderScene run;
    run.scene.start();
    // -25 lies above the ramp's start at -30, so an ordinary ramp would be heard here. Each
    // sample, the first included, must read -80 instead.
    std::vector<float> heard{run.master()};
    run.scene.advance(6, [&] { heard.push_back(run.master()); });
    EXPECT_EQ(std::count(heard.begin(), heard.end(), -80.0f), std::ptrdiff_t(heard.size()));
}

TEST_F(StateTest, StartUpMendsTheStockListsSetsTheFrameRateAndTimesThePages) {
    GameData& data = manager().gameData();
    data.Blist[3] = 1;
    data.Clist[1] = 1;
    data.Clist[5] = 2;
    data.CItemList = {"", "C01"};
    data.Dlist[1] = 1;
    data.Dlist[7] = 2;
    data.DItemList = {"D01", "D09"};  // no copy of D09 stands behind it
    LoaderScene run;
    pt::Scene& scene = run.scene;
    LoadManager* loader = run.loader;
    pt::Object* pages[4];
    const char* names[4] = {"Main", "Shop", "Collection", "UI"};
    for (int i = 0; i < 4; ++i) pages[i] = scene.root().addChild(names[i], false);
    loader->Main = pages[0], loader->Shop = pages[1], loader->Collection = pages[2],
    loader->UI = pages[3];
    pt::Object* title = scene.root().addChild("TitleCan");
    loader->TitleCan = title;
    scene.app().setTargetFrameRate(30);

    scene.start();
    EXPECT_EQ(scene.app().targetFrameRate(), 60);
    EXPECT_EQ(data.BItemList, (std::vector<std::string>{"B03"}));
    EXPECT_EQ(data.CItemList, (std::vector<std::string>{"C01", "C05"}));
    EXPECT_EQ(data.DItemList, (std::vector<std::string>{"D01", "D07"}));
    EXPECT_FALSE(pt::fileExists(savePath())) << "the repair does not save";

    auto pagesOn = [&] {
        int on = 0;
        for (pt::Object* page : pages) on += page->activeSelf();
        return on;
    };
    scene.advance(2 * pt::kFrameSeconds);
    EXPECT_EQ(pagesOn(), 0);
    scene.advance(pt::kFrameSeconds);  // 0.05 s
    EXPECT_EQ(pagesOn(), 4);
    scene.advance(3 - 4 * pt::kFrameSeconds);
    EXPECT_TRUE(title->activeSelf());
    scene.advance(pt::kFrameSeconds);  // 3 s
    EXPECT_FALSE(title->activeSelf());
}
