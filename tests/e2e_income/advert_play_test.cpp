// Adverts played through the script driver on the offline network: a tap before
// one has loaded, a completed viewing and its pay, one closed early, the master
// level given back, the Japanese pictures, a network with nothing to give and
// the loads tried again, the unit in use.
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

// The spent advert is not offered again: the next one loads at once, and the
// button says none is ready until it has.
TEST_F(AdvertPlay, AnAdvertClosedEarlyPaysNothingAndTheNextOneLoads) {
    options.adverts.countdownSeconds = 15;
    prepare(recordAt(-3), nullptr);
    startStep("wait 3.2");
    auto d = step("tap " + kButton + "\nwait 5");
    EXPECT_EQ(label(d, kPage + "/Timer/Seconds"), "10");
    d = step("tap " + kPage + "/Close\nwait 0.1");
    EXPECT_FALSE(shows(d, kPage));
    EXPECT_EQ(d["mixer"]["MasterVol"], -3.0);
    EXPECT_EQ(record(d).Coin, 10);
    EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Eng");
    d = step("wait 2");
    EXPECT_EQ(object(d, kButton)["sprite"], "ADable_Eng");
    d = step("wait 20");
    EXPECT_EQ(record(d).Coin, 10) << "no reward comes later";
    d = step("tap " + kButton + "\nwait 0.5");
    EXPECT_TRUE(shows(d, kPage)) << "a tap shows the advert the button offers";
}

// The master slider's off value is stored as -25 dB and heard as silence: the end
// of an advert gives that back, as the start-up does, and not -25 dB.
TEST_F(AdvertPlay, TheEndOfAnAdvertGivesBackTheMasterAsTheStartUpDid) {
    options.adverts.countdownSeconds = 15;
    struct Case {
        float stored;
        bool watched;  // to its reward, else closed early
        double heard;
    };
    for (const Case c :
         {Case{-6, true, -6}, Case{-25, true, -80}, Case{-6, false, -6}, Case{-25, false, -80}}) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.watched ? " watched" : " closed"));
        session.reset();
        prepare(recordAt(c.stored), nullptr);
        auto d = startStep("wait 3.2");
        EXPECT_EQ(d["mixer"]["MasterVol"], c.heard) << "after the start-up";
        d = step("tap " + kButton + "\nwait 1");
        EXPECT_EQ(d["mixer"]["MasterVol"], -80.0);
        d = step(c.watched ? "wait 15.7" : "tap " + kPage + "/Close\nwait 0.1");
        EXPECT_FALSE(shows(d, kPage));
        EXPECT_EQ(record(d).Coin > 10, c.watched);
        EXPECT_EQ(d["mixer"]["MasterVol"], c.heard);
    }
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

// A load that fails is tried again by itself, later after each failure, so a
// network with nothing to give is not asked every few seconds; the button says no
// advert meanwhile and offers the one that comes.
TEST_F(AdvertPlay, AFailedLoadIsTriedAgainByItselfLaterAndLater) {
    options.adverts.fill = false;
    prepare(recordAt(-6), nullptr);
    auto failures = [](const nlohmann::json& d) {
        const auto& log = d["log"];
        return std::count(log.begin(), log.end(),
                          "advert: no advert to give for ofl-pub-test/rewarded");
    };
    struct Step {
        const char* wait;
        long failures;  // so far
    };
    // The first load fails within 2.05 s, the next try follows 30 s later, the one after 60 s
    // later.
    auto d = startStep("wait 30.5");
    EXPECT_EQ(failures(d), 1);
    for (const Step s : {Step{"wait 3.7", 2}, Step{"wait 56.8", 2}}) {
        d = step(s.wait);
        EXPECT_EQ(failures(d), s.failures) << "at " << d["time"];
        EXPECT_EQ(object(d, kButton)["sprite"], "NOAD_Eng");
    }
    network(session->scene()).settings().fill = true;
    d = step("wait 6");
    EXPECT_EQ(failures(d), 2);
    EXPECT_EQ(object(d, kButton)["sprite"], "ADable_Eng") << "the third try had one";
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
