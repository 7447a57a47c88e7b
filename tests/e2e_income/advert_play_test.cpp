// Adverts played through the script driver on the offline network: a tap before
// one has loaded, a completed viewing and its pay, one closed early, the
// Japanese pictures, a network with nothing to give, the unit in use.
#include <set>

#include "IncomePlay.h"
#include "shell/GAdMob.h"

namespace {
const std::string kButton = "UI/ADButton";
// The network's own page, apart from the game's UI tree; its sound channel, timer and Close button
// are addressed through this path.
const std::string kPage = "AdNetwork/AdvertPage";

// A path missing from the dump counts as not shown, so the check also works when the page has no
// object at all.
bool shows(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return o["active"];
    return false;
}
}  // namespace

class AdvertPlay : public IncomePlay {
protected:
    void SetUp() override {
        IncomePlay::SetUp();
        // One second keeps the repeated viewings short. A test that needs time to close an advert
        // sets a longer countdown before its run starts.
        options.adverts.countdownSeconds = 1;
    }
    // Ten coins are the balance that a reward is measured from, and `master` is the level the
    // mixer must return to after an advert.
    GameData recordAt(float master, const char* language = "Eng") {
        GameData r = recordWith(10, language);
        r.Mastervol = master;
        return r;
    }
    // Looked up on each call, so it follows the session when a test replaces it; a run must have
    // been started.
    GAdMob& ads() { return *session->scene().find(kButton)->get<GAdMob>(); }
};

TEST_F(AdvertPlay, ATapBeforeAnAdvertHasLoadedStartsANewLoadAndKeepsTheSound) {
    prepare(recordAt(-6), nullptr);
    auto d = startStep("wait 3.2", [](pt::Scene& scene) {
        // Equal bounds make the load time exactly five seconds. They are set before anything runs,
        // so the first load has them too.
        network(scene).settings().minLoadSeconds = 5;
        network(scene).settings().maxLoadSeconds = 5;
    });
    EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Eng");
    d = step("tap " + kButton + "\nwait 0.1");
    EXPECT_FALSE(shows(d, kPage));
    EXPECT_EQ(d["mixer"]["MasterVol"], -6.0) << "the game is not silenced";
    // The tap's load started over: five seconds from the tap, not from the start.
    d = step("wait 4.7");
    // This is 0.1 + 4.7 = 4.8 s after the tap. The first load, begun near the start of the run,
    // would have been due about 1.8 s after the tap, so NOAD here shows that it was replaced. The
    // next wait brings the total to 5.2 s.
    EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Eng");
    d = step("wait 0.4");
    EXPECT_EQ(object(d, kButton)["sprite"], "ADable_Eng");
}

TEST_F(AdvertPlay, ACompletedViewingSilencesTheGamePaysThreeToEightAndRestoresTheLevel) {
    // A fixed seed repeats the same run of rewards, so whether the loop below meets all six
    // amounts does not vary between runs.
    options.seed = 21;
    prepare(recordAt(-6), nullptr);
    auto d = startStep("wait 3.2");
    EXPECT_EQ(object(d, kButton)["sprite"], "ADable_Eng");
    EXPECT_EQ(object(d, kButton)["calls"], nlohmann::json({"GAdMob.ShowRewardedAd()"}));

    d = step("tap " + kButton + "\nwait 0.5");
    EXPECT_TRUE(shows(d, kPage));
    EXPECT_EQ(d["mixer"]["MasterVol"], -80.0);
    EXPECT_EQ(channel(d, kPage)["playing"], true) << "the advert's jingle is heard";
    EXPECT_EQ(record(d).Coin, 10);

    // 0.5 + 1.2 = 1.7 s after the tap, past the one-second countdown; the page goes away without a
    // tap on Close.
    d = step("wait 1.2");
    EXPECT_FALSE(shows(d, kPage));
    EXPECT_EQ(d["mixer"]["MasterVol"], -6.0);
    EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Eng") << "the next advert is loading";
    int coins = record(d).Coin;
    EXPECT_GE(coins - 10, 3);
    EXPECT_LE(coins - 10, 8);
    EXPECT_EQ(saved().Coin, coins);

    // Watch on: every amount from 3 to 8 comes, and nothing else.
    std::set<int> amounts{coins - 10};
    // Stops once six different amounts have come, or after 30 viewings, in which case the
    // comparison below fails and shows which are missing.
    for (int viewing = 0; viewing < 30 && amounts.size() < 6; ++viewing) {
        // The 2.1 s let the next advert load. A tap before that would pay nothing, and the lower
        // bound of 3 would fail.
        d = step("wait 2.1\ntap " + kButton + "\nwait 1.7");
        const int now = record(d).Coin;
        // Measured from the balance after the previous viewing, which is why `coins` moves on at
        // the end of each round.
        EXPECT_GE(now - coins, 3);
        EXPECT_LE(now - coins, 8);
        amounts.insert(now - coins);
        coins = now;
    }
    EXPECT_EQ(amounts, (std::set<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(d["mixer"]["MasterVol"], -6.0);
}

TEST_F(AdvertPlay, AnAdvertClosedEarlyPaysNothingAndLeavesTheButtonPicture) {
    options.adverts.countdownSeconds = 15;
    prepare(recordAt(-3), nullptr);
    startStep("wait 3.2");
    auto d = step("tap " + kButton + "\nwait 5");
    // Five of the fifteen seconds have passed, so the advert is still unfinished when Close is
    // tapped.
    EXPECT_EQ(label(d, kPage + "/Timer/Seconds"), "10");
    d = step("tap " + kPage + "/Close\nwait 0.1");
    EXPECT_FALSE(shows(d, kPage));
    EXPECT_EQ(d["mixer"]["MasterVol"], -3.0);
    EXPECT_EQ(record(d).Coin, 10);
    EXPECT_EQ(object(d, kButton)["sprite"], "ADable_Eng");
    // Longer than the full 15 s countdown, so a timer that went on after the close would have run
    // out and paid by now.
    d = step("wait 20");
    EXPECT_EQ(record(d).Coin, 10) << "no reward comes later";
}

TEST_F(AdvertPlay, InJapaneseTheLoadedAdvertShowsTheJapanesePicture) {
    prepare(recordAt(0, "Jpn"), nullptr);
    // Too early for the load to finish, so the Japanese NOAD picture is seen before the loaded
    // one.
    auto d = startStep("wait 0.1");
    EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Jpn");
    d = step("wait 3");
    EXPECT_EQ(object(d, kButton)["sprite"], "ADable_Jpn");
}

TEST_F(AdvertPlay, WithNoAdvertToGiveNothingBreaks) {
    options.adverts.fill = false;
    prepare(recordAt(-6), nullptr);
    auto d = startStep("wait 3.2");
    EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Eng");
    // Each tap finds nothing loaded and asks again. The 3 s after it let that request fail and be
    // logged before the next tap and before the count.
    d = step("tap " + kButton + "\nwait 3\ntap " + kButton + "\nwait 3");
    EXPECT_FALSE(shows(d, kPage));
    EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Eng");
    EXPECT_EQ(d["mixer"]["MasterVol"], -6.0);
    EXPECT_EQ(record(d).Coin, 10);
    const auto& log = d["log"];
    EXPECT_EQ(
        std::count(log.begin(), log.end(), "advert: no advert to give for ofl-pub-test/rewarded"),
        3)
        << "the first load and one for each tap";
}

TEST_F(AdvertPlay, TestModeAsksForTheTestUnitAndOffTheGamesOwn) {
    prepare(recordAt(0), nullptr);
    startStep("wait 3.2");
    EXPECT_EQ(ads().unitInUse(), options.adverts.units.testRewarded);
    EXPECT_TRUE(ads().testMode);

    // Ends the first run, so that startStep can build a second scene from the same files.
    session.reset();
    // The flag is changed after the scene is built but before anything runs, so the first load
    // already asks for the other unit.
    auto d = startStep(
        "wait 3.2", [](pt::Scene& scene) { scene.find(kButton)->get<GAdMob>()->testMode = false; });
    EXPECT_EQ(ads().unitInUse(), options.adverts.units.rewarded);
    EXPECT_EQ(object(d, kButton)["sprite"], "ADable_Eng")
        << "the network serves the game's own unit too";
}
