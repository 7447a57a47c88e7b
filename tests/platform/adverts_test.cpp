// The offline advert network: loads on game time, its page above everything,
// the countdown, the close control, and notifications only between frames.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Input.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "platform/ads/AdvertPage.h"
#include "platform/ads/OfflineAdNetwork.h"
#include "platform/audio/AudioChannel.h"

using namespace pt;

namespace {

// A scene with the game's assets and a network of known settings; every
// notification is written down.
struct Network : ::testing::Test {
    Scene scene;
    // Borrowed: the scene owns the network once setAdverts has taken it.
    OfflineAdNetwork* network = nullptr;
    // Notifications in order of arrival; the tests compare the whole list, so an extra or repeated
    // one fails too.
    std::vector<std::string> heard;

    void SetUp() override {
        scene.resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
        OfflineAdSettings settings;
        settings.countdownSeconds = 2;
        settings.endCardSeconds = 0.5;
        auto owned = std::make_unique<OfflineAdNetwork>(scene, settings);
        // The plain pointer is taken before ownership moves to the scene, since the tests still
        // need settings(), seed() and page().
        network = owned.get();
        // A fixed seed makes the random load waits the same on every run.
        network->seed(3);
        scene.setAdverts(std::move(owned));
        scene.start();
        // This notification also waits for a frame, so it comes first in heard unless a test
        // clears the list.
        scene.adverts().initialize([this] { heard.push_back("initialised"); });
    }

    // The callbacks capture the fixture and not the advert, so they do not keep it alive and a
    // test can drop it at any time.
    std::shared_ptr<RewardedAd> advert(const std::string& unit) {
        auto ad = scene.adverts().createRewardedAd(unit);
        ad->onAdLoaded = [this] { heard.push_back("loaded"); };
        ad->onUserEarnedReward = [this] { heard.push_back("reward"); };
        ad->onAdClosed = [this] { heard.push_back("closed"); };
        ad->onAdFailedToLoad = [this] { heard.push_back("load failed"); };
        ad->onAdFailedToShow = [this] { heard.push_back("show failed"); };
        return ad;
    }
    void run(double seconds) { scene.advance(seconds); }
    // Waits 2.5 seconds, longer than the longest load of 2, then empties heard so that a test sees
    // just what follows the show.
    std::shared_ptr<RewardedAd> loaded() {
        auto ad = advert(scene.adverts().units().testRewarded);
        ad->load({});
        run(2.5);
        EXPECT_TRUE(ad->isLoaded());
        heard.clear();
        return ad;
    }
    AdvertPage* page() { return network->page() ? network->page()->get<AdvertPage>() : nullptr; }
};

TEST_F(Network, ALoadIsReadyAfterAShortRandomWaitAndTellsItAtTheNextFrame) {
    auto ad = advert(scene.adverts().units().rewarded);
    ad->load({});
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(heard.empty()) << "nothing is told inside the call";
    double readyAt = -1;
    // The frame limit keeps a load that never finishes from hanging the test: readyAt stays -1 and
    // fails the lower bound below.
    for (int frame = 0; frame < 180 && readyAt < 0; ++frame) {
        run(kFrameSeconds);
        if (ad->isLoaded()) readyAt = scene.time();
    }
    EXPECT_GE(readyAt, 0.6 - 1e-9);
    // Loading is looked at after whole frames, so readiness may be seen up to one frame late.
    EXPECT_LE(readyAt, 2.0 + kFrameSeconds);
    // The advert is ready before its callback runs; one more frame delivers the notification.
    run(kFrameSeconds);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "loaded"}));

    // Other seeds wait other times.
    std::vector<double> waits;
    for (uint64_t seed : {1, 2, 4}) {
        network->seed(seed);
        auto another = advert(scene.adverts().units().rewarded);
        another->load({});
        double start = scene.time();
        while (!another->isLoaded()) run(kFrameSeconds);
        waits.push_back(scene.time() - start);
    }
    // Fails only if all three waits agree. Two may match by chance, as waits are counted in whole
    // frames.
    EXPECT_FALSE(waits[0] == waits[1] && waits[1] == waits[2]);
}

TEST_F(Network, AWatchedAdvertRewardsThenClosesItself) {
    auto ad = loaded();
    ad->show();
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(ad->isLoaded()) << "an advert is shown once";
    // Refers to the page itself, so it must not be used once the advert has closed; the last check
    // asks the network instead.
    Object& shown = *network->page();
    EXPECT_EQ(shown.find("Timer/Seconds")->get<Label>()->text, "2");

    // Above every page, and it takes the taps meant for what lies behind.
    Object* behind = scene.root().addChild("Behind");
    behind->add<Canvas>()->order = 100000;
    Object* button = behind->addChild("Button");
    // Fills the whole canvas, so the tap at its centre would press this button if the page let it
    // through.
    button->size = {1080, 1920};
    bool pressed = false;
    button->add<Button>()->bind("pressed", [&](Object&) { pressed = true; });
    PointerInput pointer(scene.root());
    pointer.press({0, 0});
    pointer.release({0, 0});
    EXPECT_FALSE(pressed);

    // Its jingle plays outside every mixer group: the game's master level cannot silence it.
    auto* jingle = shown.get<AudioChannel>();
    ASSERT_NE(jingle, nullptr);
    EXPECT_EQ(jingle->output(), kNoGroup);
    EXPECT_TRUE(jingle->clip() && jingle->isPlaying());

    run(1.0);
    EXPECT_EQ(shown.find("Timer/Seconds")->get<Label>()->text, "1");
    EXPECT_TRUE(heard.empty());
    // One frame past the two-second countdown: the reward is earned here, while the page stays for
    // its end card.
    run(1.0 + kFrameSeconds);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward"}));
    EXPECT_TRUE(shown.find("Timer/Done")->activeSelf()) << "the check replaces the number";
    // The end card lasts 0.5 seconds; the two extra frames leave time for the page to close and
    // for the notification to be delivered.
    run(0.5 + 2 * kFrameSeconds);
    EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_EQ(network->page(), nullptr);
}

TEST_F(Network, ClosingEarlyTellsOnlyClosedAndTheGameMayDropTheAdvertMeanwhile) {
    auto ad = loaded();
    ad->show();
    run(1.0);
    // This was the test's last reference, so the network has to hold the advert itself to be able
    // to tell "closed" later.
    ad.reset();  // the game may let go of an advert while it shows
    PointerInput pointer(scene.root());
    // Worked out before the tap, because the page and its close control are gone afterwards.
    Vec2 close = worldRect(*network->page()->find("Close")).centre();
    pointer.press(close);
    pointer.release(close);
    EXPECT_EQ(network->page(), nullptr) << "the page goes at once";
    // Runs past where the countdown and end card would have ended, to show that no reward follows
    // an early close.
    run(3.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));
}

// Each failure is told, at the next frame, so that the game can try again and
// give back the sound it took away for the advert.
TEST_F(Network, NoAdvertToGiveAndUnknownUnitsNeverLoadAndSaySo) {
    struct Case {
        bool fill;
        std::string unit;
        const char* said;
    };
    // The second case has adverts to give, so the unknown unit is the one reason left for it to
    // fail.
    const Case cases[] = {
        {false, scene.adverts().units().testRewarded,
         "advert: no advert to give for ofl-pub-test/rewarded"},
        {true, "someone-elses-unit",
         "advert: unit someone-elses-unit is not one of this game's units"},
    };
    for (const Case& c : cases) {
        // Lets waiting notifications through before the list is cleared, such as "initialised" in
        // the first round; otherwise they would turn up in this case's list.
        run(0.05);
        heard.clear();
        network->settings().fill = c.fill;
        auto ad = advert(c.unit);
        ad->load({});
        run(2.5);
        EXPECT_FALSE(ad->isLoaded()) << c.unit;
        EXPECT_EQ(logLines().back(), c.said);
        // Showing an advert that never loaded is allowed: no page opens, and "show failed" arrives
        // with the next frames, not during the call.
        ad->show();
        EXPECT_EQ(network->page(), nullptr) << "an advert that did not load shows nothing";
        EXPECT_EQ(heard, (std::vector<std::string>{"load failed"})) << "not inside the call";
        run(0.05);
        EXPECT_EQ(heard, (std::vector<std::string>{"load failed", "show failed"})) << c.unit;
    }
    // The next load, once there is something to give, succeeds.
    network->settings().fill = true;
    auto ad = advert(scene.adverts().units().testRewarded);
    ad->load({});
    run(2.5);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(Network, AShowWhileAnotherShowsSaysSoAndLeavesTheOneShowing) {
    auto first = loaded();
    // Loading the second takes 2.5 seconds of game time, so both are loaded before either is shown
    // and the first one's countdown is not used up.
    auto second = loaded();
    first->show();
    Object* showing = network->page();
    second->show();
    // Far shorter than the two-second countdown, so the first advert is still up and has told
    // nothing of its own.
    run(0.05);
    EXPECT_EQ(network->page(), showing);
    EXPECT_EQ(heard, (std::vector<std::string>{"show failed"}));
}

TEST_F(Network, ADroppedAdvertTellsNothingOfItsLoad) {
    auto ad = advert(scene.adverts().units().testRewarded);
    ad->load({});
    // Dropped while its load is still waiting. The three seconds below outlast the longest wait,
    // so a late "loaded" would be heard.
    ad.reset();
    run(3.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialised"}));
}

TEST(ScenePost, RunsOnTheMainThreadAtTheStartOfTheNextFrame) {
    Scene scene;
    scene.start();
    std::thread::id ran;
    // Joined before the check, so the call is certainly posted but not yet run: ran still holds
    // the id that stands for no thread.
    std::thread([&] { scene.post([&] { ran = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ran, std::thread::id());
    scene.step(kFrameSeconds);
    EXPECT_EQ(ran, std::this_thread::get_id());

    // What a posted call posts waits for the frame after.
    int runs = 0;
    // A frame runs just the calls that were waiting when it began. Without that rule, a call that
    // posts itself again would keep the frame from ever ending.
    scene.post([&] { scene.post([&] { ++runs; }); });
    scene.step(kFrameSeconds);
    EXPECT_EQ(runs, 0);
    scene.step(kFrameSeconds);
    EXPECT_EQ(runs, 1);
}

}  // namespace
