// Screenshots of the toy's page, kept in the build folder (shots/) to be looked
// at: every sheet, a challenge sheet half popped around its coin bubble, the
// challenge explanation and the result panel.
#include "ToyPlay.h"
#include "toy/ToyKinds.h"

class ToyLook : public ToyPlay {};

TEST_F(ToyLook, EverySheetLooksItsOwn) {
    openToy(recordWith(7));
    std::vector<pt::Picture> shots;
    for (int n = 1; n <= 5; ++n) {
        for (int m = 1; m <= 5; ++m) toy().toyObject(m)->setActive(m == n);
        shots.push_back(shoot("wait 0.5", "toy-sheet" + std::to_string(n) + ".png"));
    }
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b) EXPECT_NE(shots[a].pixels, shots[b].pixels) << a + 1 << b + 1;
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
        const bool isCoin = toy().toyObject(n)->child(size_t(k - 1))->get<pt::Image>()->sprite->name.ends_with("_coinpop");
        if (isCoin) coin = k;
        else if (k % 2) lines += "tap " + bubble(n, k) + "\n";
    }
    ASSERT_GT(coin, 0) << "this seed hides a coin in the first sheet";
    const pt::Picture half = shoot(lines + "wait 0.4", "toy-half-popped.png");
    const pt::Picture result = shoot("tap " + bubble(n, coin) + "\nwait 61", "toy-result-Eng.png");
    EXPECT_NE(half.pixels, result.pixels);
}

TEST_F(ToyLook, PracticeWithItsCounterThenTheVeilBetweenGames) {
    GameData r = recordWith(2);
    r.Pop = 1234;
    openToy(r);
    step("tap " + kPractice);
    const int n = current();
    const pt::Picture practice = shoot(taps(n, 1, 5) + "wait 0.4", "toy-practice.png");
    const pt::Picture between = shoot("tap " + onPage("exit") + "\nwait 0.3", "toy-between-games.png");
    EXPECT_NE(practice.pixels, between.pixels);
}
