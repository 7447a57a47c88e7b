// The bubble toy on the real page: its first state and texts, the coin bubble's
// draw, the leaving animation's turn of the bubbles, a sheet drawn back while it
// was leaving, the pop sounds and a damaged save.
#include <climits>
#include <cmath>
#include <map>

#include "ToyFixture.h"
#include "platform/Input.h"
#include "platform/Layout.h"
#include "text/Scripts.h"
#include "toy/Toyscript.h"

// Runs the page once per language, then once more in English for the result and challenge windows.
// Each round prepares a new record and calls open() again, which replaces the scene, so object
// pointers kept from an earlier round would dangle. The last case, "eng" in lower case, shows that
// the match is exact: it gets empty texts instead of falling back to English.
TEST_F(ToyTest, TheFirstOpeningSetsUpToyOneUncoveredWithTheTextsOfTheRecordsLanguage) {
    struct Case {
        const char* language;
        const char* challenge;
        const char* practice;
        const char* high;
    };
    for (const Case c :
         {Case{"Kor", Scripts::Kor_ToyChall, Scripts::Kor_ToyInf, Scripts::Kor_ToyHigh},
          Case{"Eng", Scripts::Eng_ToyChall, Scripts::Eng_ToyInf, Scripts::Eng_ToyHigh},
          Case{"Jpn", Scripts::Jpn_ToyChall, Scripts::Jpn_ToyInf, Scripts::Jpn_ToyHigh},
          Case{"eng", "", "", ""}}) {
        SCOPED_TRACE(c.language);
        DataManager::reset();
        // The record has to be filled before open(), since the labels are read straight after it
        // with no further refresh.
        data().Language = c.language;
        data().HighScore = 37;
        open();
        EXPECT_EQ(labelAt("gamebutton2"), c.challenge);
        EXPECT_EQ(labelAt("ChallInfo/Window/Chall1"), c.challenge);
        EXPECT_EQ(labelAt("justbutton"), c.practice);
        EXPECT_EQ(labelAt("HighScoreT"), c.high);
        EXPECT_EQ(labelAt("HighScoreT/ScoreT"), "37") << "the score follows any language";

        // current() finds a sheet only if it is active along with its parents and its first
        // bubble's button is enabled, so a 1 here also proves the sheet takes taps.
        EXPECT_EQ(current(), 1);
        for (int n = 2; n <= kToyCount; ++n) EXPECT_FALSE(toy->toyObject(n)->activeSelf()) << n;
        for (int k = 1; k <= 32; ++k) EXPECT_EQ(spriteOf(1, k), "Toy1_unpop") << k;
        for (const char* path :
             {"touchshield", "gameresult", "exit", "Pophistory", "timetext", "ChallInfo"})
            EXPECT_FALSE(shown(path)) << path;
        for (const char* path : {"back", "HighScoreT", "gamebutton2", "justbutton"})
            EXPECT_TRUE(shown(path)) << path;
    }
    DataManager::reset();
    data().Language = "Eng";
    open();
    EXPECT_EQ(labelAt("gameresult/Window/GameResultT"), "Game Result");
    EXPECT_EQ(labelAt("gameresult/Window/Popped/Caption"), "Popped bubble");
    EXPECT_EQ(labelAt("gameresult/Window/Coins/Caption"), "Coins earned");
    EXPECT_EQ(labelAt("ChallInfo/Window/Chall2"), Scripts::Eng_ToyChallText);
}

// Calls ToyChange() directly with each toy's number on sheet 1, then lets every sheet's own exit
// state trigger it. The argument picks both the sprite and the count, whatever sheet the script
// sits on; 0 and 6 lie outside the toys and must change nothing.
TEST_F(ToyTest, TheLeavingAnimationTurnsAsManyBubblesAsItsToyHas) {
    open();
    pt::Object* sheet = toy->toyObject(1);
    auto* script = sheet->get<Toyscript>();
    struct Case {
        int a, turned;
        const char* pop;
    };
    for (const Case c :
         {Case{1, 32, "Toy1_pop"}, Case{2, 23, "Toy2_pop"}, Case{3, 24, "Toy3_pop"},
          Case{4, 9, "Toy4_pop"}, Case{5, 11, "Toy5_pop"}, Case{0, 0, ""}, Case{6, 0, ""}}) {
        SCOPED_TRACE(c.a);
        // Puts all bubbles back to unpopped. Without it, bubbles 24 to 32 would still show
        // Toy1_pop from the first case when the second turns only 23.
        toy->toysetting(1, false);
        script->ToyChange(c.a);
        for (int k = 1; k <= 32; ++k)
            EXPECT_EQ(spriteOf(1, k), k <= c.turned ? c.pop : "Toy1_unpop") << k;
    }
    // Each sheet's leaving state makes that turn for its own toy.
    for (int n = 1; n <= kToyCount; ++n) {
        toy->toysetting(n, false);
        // No time is advanced afterwards, so the turn has to happen as the state starts, not at
        // its end.
        toy->toyObject(n)->get<pt::Animator>()->play(std::string(toyKind(n)->exitState));
        EXPECT_EQ(spriteOf(n, 1), "Toy" + std::to_string(n) + "_pop") << n;
        // Toy 2 has more bubbles than the 23 its animation turns, so its last one stays unpopped;
        // on the other sheets the turn reaches the last bubble.
        EXPECT_EQ(spriteOf(n, toyKind(n)->bubbles),
                  n == 2 ? "Toy2_unpop" : "Toy" + std::to_string(n) + "_pop");
    }
}

// The coin bubble carries its own sprite as soon as toysetting() lays out a challenge sheet, so
// the draw can be counted without popping anything. The fixed seed makes the counts repeat from
// run to run.
TEST_F(ToyTest, AChallengeSheetHidesOneCoinAmongItsFirstBubblesThreeTimesInFive) {
    open(5);
    for (int n = 1; n <= kToyCount; ++n) {
        SCOPED_TRACE(n);
        const std::string coin = "Toy" + std::to_string(n) + "_coinpop";
        int withCoin = 0;
        const int sheets = 1000;
        for (int i = 0; i < sheets; ++i) {
            toy->toysetting(n, true);
            int coins = 0;
            for (int k = 1; k <= toyKind(n)->bubbles; ++k)
                if (spriteOf(n, k) == coin) {
                    ++coins;
                    EXPECT_LE(k, toyKind(n)->coinRange);
                }
            EXPECT_LE(coins, 1);
            withCoin += coins;
        }
        // With 1000 sheets at a chance of 0.6 the share strays by about 0.015 (one standard
        // deviation), so 0.05 leaves roughly three of them. Fewer sheets would need a wider
        // margin.
        EXPECT_NEAR(double(withCoin) / sheets, 0.6, 0.05);
        for (int i = 0; i < 50; ++i) {
            toy->toysetting(n, false);
            for (int k = 1; k <= toyKind(n)->bubbles; ++k)
                ASSERT_NE(spriteOf(n, k), coin) << "practice";
        }
    }
}

// All of a new sheet popped within half a second can draw the old one back:
// its pending hiding must not take the live sheet away.
TEST_F(ToyTest, ASheetDrawnBackWhileLeavingStaysLiveAtItsPlace) {
    // Repeats two sheet changes with no time between them until the second change draws the first
    // sheet again.
    open(2);
    toy->startToy(false);
    bool drawnBack = false;
    for (int tries = 0; tries < 50 && !drawnBack; ++tries) {
        const int first = current();
        popAll(first);
        // current() is asked anew because the last pop of the first sheet has already brought in
        // another one.
        popAll(current());
        drawnBack = current() == first;
        // Lets the pending hidings run out, so each try starts with a single sheet in play.
        if (!drawnBack) game->advance(0.6);
    }
    // Fails if 50 tries never met the case, rather than passing with nothing tested.
    ASSERT_TRUE(drawnBack);
    const int live = current();
    // Goes just past the half second after which the first departure's hiding would have struck.
    game->advance(0.55);
    pt::Object* sheet = toy->toyObject(live);
    EXPECT_TRUE(sheet->activeInHierarchy());
    EXPECT_EQ(current(), live);
    // Position, scale and rotation must be back at rest, or the leaving animation would have left
    // the live sheet displaced.
    EXPECT_EQ(sheet->position.x, 0);
    EXPECT_EQ(sheet->position.y, 0);
    EXPECT_EQ(sheet->scale.x, 1);
    EXPECT_EQ(sheet->rotationY, 0);
    for (int k = 1; k <= toyKind(live)->bubbles; ++k)
        EXPECT_EQ(spriteOf(live, k), "Toy" + std::to_string(live) + "_unpop") << k;
    int shownSheets = 0;
    for (int n = 1; n <= kToyCount; ++n) shownSheets += toy->toyObject(n)->activeSelf();
    EXPECT_EQ(shownSheets, 1);
}

// Bubble wrap's rows sit closer than its bubbles' squares: a tap on a bubble's
// rim, in any direction, reaches that bubble and never its neighbour.
TEST_F(ToyTest, ATapAnywhereOnABubbleReachesThatBubbleOnEverySheet) {
    data().Tutorial = data().Tutorial2 = data().Tutorial3 = true;
    open();
    game->advance(3.5);  // the title screen gone
    toy->startToy(false);
    for (int n = 1; n <= kToyCount; ++n) {
        SCOPED_TRACE(n);
        // Shows one sheet at a time, so no other sheet can take the hit.
        for (int other = 1; other <= kToyCount; ++other)
            toy->toyObject(other)->setActive(other == n);
        toy->toysetting(n, false);
        game->advance(0.5);
        const auto drawn = pt::drawList(game->root());
        for (int k = 1; k <= toyKind(n)->bubbles; ++k) {
            const pt::Rect r = pt::worldRect(*bubble(n, k));
            for (int step = 0; step < 8; ++step) {
                // Probes eight directions, 45 degrees apart, at 0.48 of the width from the centre.
                // On a bubble 100 wide that is 48 out, 2 inside the edge; diagonally it is about
                // 34 along each axis, which stays on the round bubble and off its square's
                // corners.
                const float angle = float(step) * 3.14159265f / 4, reach = 0.48f * r.width();
                const pt::Vec2 p{r.centre().x + reach * std::cos(angle),
                                 r.centre().y + reach * std::sin(angle)};
                pt::Object* hit = pt::hitTest(drawn, p);
                EXPECT_EQ(hit, bubble(n, k)) << (hit ? hit->path() : "nothing") << ": bubble " << k
                                             << ", towards " << step * 45;
            }
        }
    }
}

// Changes sheets without advancing time, so the challenge clock stands still until all five toys
// have been heard. The limit of 100 changes keeps an unlucky draw from looping forever.
TEST_F(ToyTest, EverySheetPopsWithItsOwnSoundsAndTheEndSoundsTheResult) {
    data().Coin = 5;
    open(4);
    toy->startToy(true);
    std::map<int, std::string> heard;
    for (int changes = 0; heard.size() < kToyCount && changes < 100; ++changes) {
        const int n = current();
        // Empties the channel, so the clip found next can only come from this pop.
        game->find("Main/SE/Effects")->get<pt::AudioChannel>()->stop();
        toy->popBubble(1);
        // Five characters keep the toy's prefix, such as "toy3_", and drop which of its clips was
        // played.
        if (!effects().empty()) heard[n] = effects().back().substr(0, 5);
        popAll(n);
    }
    // A toy that was never heard gives an empty string here and fails the comparison.
    for (int n = 1; n <= kToyCount; ++n) EXPECT_EQ(heard[n], "toy" + std::to_string(n) + "_") << n;

    game->advance(60);
    ASSERT_FALSE(effects().empty()) << "nothing sounds at the end";
    EXPECT_EQ(effects().back(), "result");
    // Taps after the time is up count for nothing.
    const std::string score = labelAt("gameresult/Window/Popped/Value");
    const int n = current();
    // Calls the method directly, past any cover on the page, so popBubble() itself must refuse the
    // tap.
    toy->popBubble(2);
    EXPECT_EQ(spriteOf(n, 2), "Toy" + std::to_string(n) + "_unpop");
    EXPECT_EQ(labelAt("gameresult/Window/Popped/Value"), score);
    EXPECT_EQ(DataManager::Instance().gameData().HighScore, std::stoi(score));
}

// Starts from a negative high score and a pop count one short of the largest int. Practice checks
// that the count stops at its limit, and a challenge without pops checks that the score recovers.
TEST_F(ToyTest, ADamagedSaveNeverBreaksTheCountsAndTheScores) {
    data().HighScore = -1;
    data().Pop = INT_MAX - 1;
    data().Coin = 5;
    open();
    EXPECT_EQ(labelAt("HighScoreT/ScoreT"), "-1");
    toy->startToy(false);
    // The first pop reaches INT_MAX and the other two must leave it there, since going past it
    // would overflow a signed int.
    for (int k = 1; k <= 3; ++k) toy->popBubble(k);
    EXPECT_EQ(data().Pop, INT_MAX);
    EXPECT_EQ(labelAt("Pophistory"), std::to_string(INT_MAX));

    toy->ToyExit();
    toy->startToy(true);
    game->advance(60);
    EXPECT_EQ(data().HighScore, 0) << "no pops still beat -1";
    EXPECT_EQ(labelAt("HighScoreT/ScoreT"), "0");
    // The challenge took the five coins, and a round without pops earned none back.
    EXPECT_EQ(data().Coin, 0);
}
