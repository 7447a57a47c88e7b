// The bubble toy played through the script driver: what a challenge costs and
// pays, its clock, the high score, the change of sheets and the draw of the
// next one, and practice pops reaching the save file.
#include <map>

#include "ToyPlay.h"
#include "text/Scripts.h"
#include "toy/ToyKinds.h"

// Plays whole games by script and compares what the page shows with two states of the record: the
// one in play, record(d), and the one on disk, saved(). They may differ on purpose, as practice
// pops reach the file only at the exit. Tests that go through several cases drop the session
// before they open the toy again, so that no case starts from the record or the sheets of the one
// before.
class ToyGame : public ToyPlay {
protected:
    static std::string at(const std::string& name) { return onPage(name); }
    int bubbles(int n) const { return toyKind(n)->bubbles; }
    // The number of the coin bubble on sheet n as the dump shows it; 0 if none.
    int coinBubble(const nlohmann::json& d, int n) {
        // A popped coin bubble shows the plain "_pop" sprite, so the number has to be read before
        // the bubble is tapped.
        for (int k = 1; k <= bubbles(n); ++k)
            if (object(d, bubble(n, k))["sprite"] == "Toy" + std::to_string(n) + "_coinpop")
                return k;
        return 0;
    }
};

TEST_F(ToyGame, AChallengeNeedsFiveCoinsAndTakesThem) {
    struct Case {
        int coins;
        bool starts;
        int left;
    };
    // The cases stand on both sides of the price: 4 coins stay 4, 5 become 0.
    for (const Case c : {Case{4, false, 4}, Case{5, true, 0},
                         Case{-2, false, 0}}) {  // a balance below 0 reads as none
        SCOPED_TRACE(c.coins);
        session.reset();
        openToy(recordWith(c.coins));
        auto d = step("tap " + kOffer);
        EXPECT_EQ(object(d, at("ChallInfo"))["active"], true);
        EXPECT_EQ(label(d, at("ChallInfo/Window/Chall1")), "Challenge mode");
        EXPECT_EQ(label(d, at("ChallInfo/Window/Chall2")), Scripts::Eng_ToyChallText);
        EXPECT_EQ(object(d, kStart)["interactable"], c.starts);
        EXPECT_EQ(object(d, kStart)["sprite"], c.starts ? "ToyStart" : "ToyStartOff");

        // The start control is tapped in each case, so a disabled one is also shown to take no
        // coins.
        d = step("tap " + kStart + "\nwait 0.2");
        EXPECT_EQ(record(d).Coin, c.left);
        // The price is in the file right after the start, not only once the game has ended.
        EXPECT_EQ(saved().Coin, c.left);
        EXPECT_EQ(label(d, "UI/Coin/CoinText"), std::to_string(c.left));
        EXPECT_EQ(object(d, at("timetext"))["active"], c.starts);
        EXPECT_EQ(object(d, at("ChallInfo"))["active"], !c.starts)
            << "a start control that cannot be used stays";
        EXPECT_EQ(object(d, at("back"))["active"], !c.starts);
    }
}

TEST_F(ToyGame, TheClockCountsDownSixtySecondsAndBeatsInTheLastTen) {
    openToy(recordWith(5));
    auto d = step("tap " + kOffer + "\ntap " + kStart);
    EXPECT_EQ(label(d, at("timetext")), "60");
    struct Tick {
        double wait;
        const char* shown;
        bool beating;
    };
    // The waits add up to 1, 50, 51 and 59 s since the start, so the label shows 60 less that sum,
    // in two digits. The beat is already on at "10".
    for (const Tick t :
         {Tick{1, "59", false}, Tick{49, "10", true}, Tick{1, "09", true}, Tick{8, "01", true}}) {
        // to_string writes the double as "1.000000", which the script takes as a plain number of
        // seconds.
        d = step("wait " + std::to_string(t.wait));
        EXPECT_EQ(label(d, at("timetext")), t.shown);
        EXPECT_EQ(object(d, at("timetext"))["active"], true);
        EXPECT_EQ(object(d, at("timetext"))["anim"], t.beating ? "10s" : "rest") << t.shown;
        EXPECT_EQ(object(d, at("gameresult"))["active"], false);
    }
    d = step("wait 1");
    // The label can still be read from the dump after the clock is hidden.
    EXPECT_EQ(label(d, at("timetext")), "00");
    EXPECT_EQ(object(d, at("timetext"))["active"], false);
    EXPECT_EQ(object(d, at("gameresult"))["active"], true);
    for (const char* shown : {"gamebutton2", "justbutton", "touchshield", "back", "HighScoreT"})
        EXPECT_EQ(object(d, at(shown))["active"], true) << shown;
    EXPECT_EQ(label(d, at("gameresult/Window/GameResultT")), "Game Result");
}

TEST_F(ToyGame, ACoinBubblePaysAtOnceAndAScoreOnlyBeatsTheHighScoreAboveIt) {
    struct Case {
        int highScore, pops, kept;
    };
    // A score of 4 against a high score of 4 leaves it at 4; a score of 5 replaces it.
    for (const Case c : {Case{4, 4, 4}, Case{4, 5, 5}}) {
        SCOPED_TRACE(c.pops);
        session.reset();
        // A fixed seed repeats the draws, so the first sheet has its coin in each run.
        options.seed = 7;
        // 6 coins less the price of 5 leave 1, and the coin bubble makes it 2.
        GameData r = recordWith(6);
        r.HighScore = c.highScore;
        openToy(r);
        auto d = step("tap " + kOffer + "\ntap " + kStart);
        const int n = current();
        const int coin = coinBubble(d, n);
        ASSERT_GT(coin, 0) << "this seed hides a coin in the first sheet";
        EXPECT_EQ(record(d).Coin, 1);

        d = step("tap " + bubble(n, coin));
        EXPECT_EQ(record(d).Coin, 2) << "paid at once";
        EXPECT_EQ(object(d, bubble(n, coin))["sprite"], "Toy" + std::to_string(n) + "_pop");
        // The other pops, none of them the coin bubble again.
        std::string more;
        // The coin's bubble is already popped, so the count begins at 1 and its number is passed
        // over: for 4 pops, three more taps. The comma keeps the count inside the if, so a skipped
        // bubble is not counted.
        for (int k = 1, popped = 1; popped < c.pops; ++k)
            if (k != coin) more += "tap " + bubble(n, k) + "\n", ++popped;
        // The coin's bubble is tapped a second time here; it must add neither a coin nor a pop to
        // the result.
        d = step(more + "tap " + bubble(n, coin) + "\nwait 60");
        EXPECT_EQ(record(d).Coin, 2) << "a popped coin bubble pays once";
        EXPECT_EQ(label(d, at("gameresult/Window/Popped/Value")), std::to_string(c.pops));
        EXPECT_EQ(label(d, at("gameresult/Window/Coins/Value")), "1");
        EXPECT_EQ(label(d, at("HighScoreT/ScoreT")), std::to_string(c.kept));
        EXPECT_EQ(saved().HighScore, c.kept);
        EXPECT_EQ(saved().Coin, 2);
    }
}

TEST_F(ToyGame, AnEmptiedSheetGivesWayAtOnceAndTheOldOneTakesNoTaps) {
    // Practice costs nothing, so it starts with no coins.
    openToy(recordWith(0));
    step("tap " + kPractice);
    const int old = current();
    auto d = step(taps(old, 1, bubbles(old)));
    // Both sheets are active at this moment. current() also asks for a live first bubble, which
    // tells the new sheet from the leaving one.
    const int now = current();
    ASSERT_NE(now, old);
    EXPECT_EQ(object(d, sheet(now))["active"], true);
    EXPECT_EQ(object(d, bubble(now, 1))["sprite"], "Toy" + std::to_string(now) + "_unpop");
    EXPECT_EQ(object(d, sheet(old))["active"], true) << "still on its way out";
    EXPECT_EQ(object(d, sheet(old))["anim"], std::string(toyKind(old)->exitState));

    // A tap on the leaving sheet reaches the new one under it, never the old
    // bubble of its number.
    e2e::Outcome run = play("tap " + bubble(old, 1) + "\nwait 0.45");
    // The driver reports a tap that lands on something other than the object it named. The first
    // check wants such a report, the second makes sure it does not name the old bubble.
    EXPECT_NE(run.err.find("went to"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("went to " + bubble(old, 1)), std::string::npos) << run.err;
    // An empty script only fetches the state, still 0.45 s after the change; the next wait makes
    // it 0.5 s.
    d = step("");
    EXPECT_EQ(object(d, sheet(old))["active"], true);
    d = step("wait 0.05");
    EXPECT_EQ(object(d, sheet(old))["active"], false) << "gone 0.5 s after the change";
    EXPECT_EQ(object(d, sheet(now))["active"], true);
}

// From sheet n the draw gives n+1 (cyclically) for two of its five outcomes.
TEST_F(ToyGame, TheNextSheetIsNeverTheSameAndTheOneAfterItComesTwiceAsOften) {
    for (uint64_t seed : {5u, 8u}) {
        SCOPED_TRACE(seed);
        session.reset();
        options.seed = seed;
        openToy(recordWith(0));
        step("tap " + kPractice);
        std::map<int, int> byDistance;  // 1: the sheet after the current one
        // With outcomes of 2, 1, 1 and 1 in five, 600 changes should give about 240 for the next
        // sheet and 120 for each of the others, a ratio of 2. The limits of 1.5 and 2.6 leave room
        // for chance.
        const int changes = 600;
        for (int i = 0; i < changes; ++i) {
            const int from = current();
            // No message from the driver means that the taps reached the bubbles they named, even
            // while an earlier sheet may still be leaving.
            ASSERT_EQ(play(taps(from, 1, bubbles(from))).err, "");
            const int to = current();
            ASSERT_NE(to, from);
            // Adding 5 keeps the remainder from going negative: from sheet 5 to sheet 1 gives 1,
            // from 1 to 5 gives 4.
            ++byDistance[(to - from + 5) % 5];
        }
        EXPECT_EQ(byDistance.count(0), 0u);
        const double after = byDistance[1];
        for (int distance = 2; distance <= 4; ++distance) {
            // A distance that never came up divides by 0.0; the infinite ratio then fails the
            // upper limit.
            const double ratio = after / byDistance[distance];
            EXPECT_GT(ratio, 1.5) << distance;
            EXPECT_LT(ratio, 2.6) << distance;
        }
    }
}

TEST_F(ToyGame, PracticePopsCountAtOnceAndReachTheSaveFileAtTheExit) {
    GameData r = recordWith(3);
    r.Pop = 10;
    openToy(r);
    auto d = step("tap " + kPractice);
    EXPECT_EQ(label(d, at("Pophistory")), "10");
    EXPECT_EQ(object(d, at("exit"))["active"], true);
    const int n = current();
    // Four taps but three pops, as bubble 2 is already popped the second time: 10 + 3 = 13.
    d = step(taps(n, 1, 3) + "tap " + bubble(n, 2));
    EXPECT_EQ(label(d, at("Pophistory")), "13");
    EXPECT_EQ(object(d, at("Pophistory"))["anim"], "coinhis");
    EXPECT_EQ(record(d).Pop, 13);
    EXPECT_EQ(saved().Pop, 10) << "not saved at every pop";
    EXPECT_EQ(record(d).Coin, 3) << "practice never pays";

    d = step("tap " + at("exit"));
    EXPECT_EQ(saved().Pop, 13);
    EXPECT_EQ(object(d, at("Pophistory"))["active"], false);
    EXPECT_EQ(object(d, at("touchshield"))["active"], true);
    EXPECT_EQ(object(d, at("back"))["active"], true);
}
