// Screenshots of the toy's page, kept in the build folder (shots/) to be looked
// at: every sheet, a challenge sheet half popped around its coin bubble, the
// challenge explanation and the result panel, each checked for what it shows.
#include "ToyPlay.h"
#include "toy/ToyKinds.h"

// Brings the toy's page into one state after another, takes pictures and reads lastDump() for the
// sprites and labels that go with them. The pictures are compared only with one another, never
// with a stored one, so new artwork passes as long as the states still look different. Sheets and
// bubbles are numbered from 1, as in the paths that sheet() and bubble() build.
class ToyLook : public ToyPlay {};

TEST_F(ToyLook, EverySheetLooksItsOwn) {
    openToy(recordWith(7));
    std::vector<pt::Picture> shots;
    for (int n = 1; n <= 5; ++n) {
        // Each sheet is set in each round, so the one from the round before cannot stay in the
        // picture.
        for (int m = 1; m <= 5; ++m) toy().toyObject(m)->setActive(m == n);
        shots.push_back(shoot("wait 0.5", "toy-sheet" + std::to_string(n) + ".png"));
        // Its own sheet and bubbles, none popped.
        const std::string kind = "Toy" + std::to_string(n);
        const nlohmann::json dump = lastDump();
        EXPECT_EQ(object(dump, sheet(n))["sprite"], kind + "_sheet");
        for (int k = 1; k <= toyKind(n)->bubbles; ++k)
            EXPECT_EQ(object(dump, bubble(n, k))["sprite"], kind + "_unpop")
                << kind << " bubble " << k;
    }
    // Each pair is compared once, ten for the five sheets; a failure prints both numbers together,
    // 12 for sheets 1 and 2.
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b)
            EXPECT_NE(shots[a].pixels, shots[b].pixels) << a + 1 << b + 1;
}

TEST_F(ToyLook, AChallengeHalfPoppedAroundItsCoinThenItsResult) {
    options.seed = 7;
    openToy(recordWith(12));
    shoot("tap " + kOffer + "\nwait 0.3", "toy-challenge-offer.png");
    step("tap " + kStart);
    const int n = current();
    std::string lines;
    int coin = 0;
    for (int k = 1; k <= toyKind(n)->bubbles; ++k) {
        // Children are counted from 0 and bubbles from 1, so bubble 1 is child 0.
        const bool isCoin = toy()
                                .toyObject(n)
                                ->child(size_t(k - 1))
                                ->get<pt::Image>()
                                ->sprite->name.ends_with("_coinpop");
        // The coin's bubble is kept for later whatever its number: with the coin in bubble 3 the
        // taps go to 1, 5, 7 and so on.
        if (isCoin)
            coin = k;
        else if (k % 2)
            lines += "tap " + bubble(n, k) + "\n";
    }
    ASSERT_GT(coin, 0) << "this seed hides a coin in the first sheet";
    const pt::Picture half = shoot(lines + "wait 0.4", "toy-half-popped.png");
    // Every other bubble popped; the coin still shows in its own.
    const std::string kind = "Toy" + std::to_string(n);
    nlohmann::json dump = lastDump();
    int popped = 1;  // and the coin's, at the end
    for (int k = 1; k <= toyKind(n)->bubbles; ++k) {
        // The coin is asked about first, since a coin in an odd bubble has not been tapped yet.
        const std::string shows = k == coin ? "_coinpop" : k % 2 ? "_pop" : "_unpop";
        EXPECT_EQ(object(dump, bubble(n, k))["sprite"], kind + shows) << "bubble " << k;
        popped += shows == "_pop";
    }
    // A challenge lasts 60 s, so 61 s after the last tap its result is up.
    const pt::Picture result = shoot("tap " + bubble(n, coin) + "\nwait 61", "toy-result-Eng.png");
    EXPECT_NE(half.pixels, result.pixels);
    dump = lastDump();
    const std::string window = onPage("gameresult/Window/");
    EXPECT_TRUE(object(dump, onPage("gameresult"))["active"]);
    EXPECT_EQ(label(dump, window + "Popped/Value"), std::to_string(popped));
    EXPECT_EQ(label(dump, window + "Coins/Value"), "1");
}

TEST_F(ToyLook, PracticeWithItsCounterThenTheVeilBetweenGames) {
    GameData r = recordWith(2);
    // Five different bubbles are popped below, each worth one: 1234 + 5 = 1239.
    r.Pop = 1234;
    openToy(r);
    step("tap " + kPractice);
    const int n = current();
    const pt::Picture practice = shoot(taps(n, 1, 5) + "wait 0.4", "toy-practice.png");
    nlohmann::json dump = lastDump();
    EXPECT_EQ(label(dump, onPage("Pophistory")), "1239") << "every bubble ever popped";
    EXPECT_FALSE(object(dump, onPage("touchshield"))["active"]);
    const pt::Picture between =
        shoot("tap " + onPage("exit") + "\nwait 0.3", "toy-between-games.png");
    EXPECT_NE(practice.pixels, between.pixels);
    dump = lastDump();
    EXPECT_TRUE(object(dump, onPage("touchshield"))["active"]) << "the veil over the sheet";
    EXPECT_FALSE(object(dump, onPage("Pophistory"))["active"]);
    EXPECT_TRUE(object(dump, kPractice)["active"]);
}
