// The coin wallet: booking at once, the counter's count-up with its caps, the
// spend with its sound rule, and the saves each of them makes.
#include <nlohmann/json.hpp>

#include "ShellFixture.h"

namespace {
const std::string kCounter = "UI/Coin/CoinText", kPlus = "UI/Coin/coinplus";
// The coins of a count-up sound on the first channel, a payment on the second, which also carries
// the table's own sounds.
const std::string kCoinChannel = "Main/SE/Coin", kEffects = "Main/SE/Effects";
}  // namespace

TEST_F(ShellTest, TheCoinDisplayBringsADamagedBalanceBackToTheCapWithoutSaving) {
    struct Case {
        int stored, shown, kept;
    };
    // The correction works only downwards: 1000 is the first balance brought back, 999 the last
    // one kept, and a negative balance is shown as it stands instead of being raised to zero.
    for (const Case c :
         {Case{5000, 999, 999}, Case{1000, 999, 999}, Case{999, 999, 999}, Case{-3, -3, -3}}) {
        SCOPED_TRACE(c.stored);
        DataManager::reset();
        data().Coin = c.stored;
        open();
        EXPECT_EQ(labelAt(kCounter), std::to_string(c.shown));
        EXPECT_EQ(data().Coin, c.kept);
        EXPECT_EQ(shell->Coin, c.shown);
        // Only the record in memory was corrected; opening the scene writes no file, even when the
        // balance changed.
        EXPECT_FALSE(std::filesystem::exists(folders.data + "plumtikdata.json"));
    }
}

TEST_F(ShellTest, ACountUpGoesCoinByCoinThenSavesAgain) {
    data().Coin = 10;
    open();
    // The record gets the whole sum at once and the counter follows it. The first coin is shown
    // within this call, 10 to 11, and each further one takes a step of 0.1 seconds.
    shell->givecoin(3);
    EXPECT_EQ(data().Coin, 13) << "booked at once";
    EXPECT_EQ(savedRecord().Coin, 13) << "saved when the count-up starts";
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(labelAt(kPlus), "+3");
    EXPECT_EQ(animAt(kPlus), "CoinPlus");
    EXPECT_EQ(labelAt(kCounter), "11");
    EXPECT_EQ(animAt(kCounter), "CoinAdd");
    game->advance(0.1);
    EXPECT_EQ(labelAt(kCounter), "12");
    game->advance(0.1);
    EXPECT_EQ(labelAt(kCounter), "13");
    EXPECT_EQ(sounding(kCoinChannel), (std::vector<std::string>{"coin", "coin", "coin"}));
    EXPECT_EQ(saves(), 1);
    // The step after the last coin changes no label. It ends the count-up and makes the second
    // save, so three coins take three steps after the call, not two.
    game->advance(0.1);
    EXPECT_EQ(labelAt(kCounter), "13");
    EXPECT_EQ(saves(), 2) << "and when it ends";
}

TEST_F(ShellTest, PastTheCapTheLabelSaysMaxAndTheCounterJumps) {
    data().Coin = 995;
    open();
    shell->givecoin(10);
    EXPECT_EQ(data().Coin, 1005);
    EXPECT_EQ(labelAt(kPlus), "MAX");
    auto lines = pt::logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "coin is max!"), lines.end());
    std::vector<std::string> shown{labelAt(kCounter)};
    // The counter runs up to 998 and then takes the booked balance in one jump, here 1005 and not
    // 999. The fourth step shows that the count has ended there.
    for (int i = 0; i < 4; ++i) {
        game->advance(0.1);
        shown.push_back(labelAt(kCounter));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"996", "997", "998", "1005", "1005"}));
    // The booking itself goes past the cap. Redrawing the coin display is what brings both the
    // label and the record from 1005 back to 999.
    shell->refresh("Coin");
    EXPECT_EQ(labelAt(kCounter), "999");
    EXPECT_EQ(data().Coin, 999);
}

TEST_F(ShellTest, ACounterAtTheCapNeitherCountsNorSaves) {
    data().Coin = 999;
    open();
    shell->givecoin(5);
    EXPECT_EQ(data().Coin, 1004);
    EXPECT_EQ(labelAt(kPlus), "MAX");
    // Both saves belong to the count-up. With the counter already at 999 none starts, so the 1004
    // stays in memory, and half a second leaves the label alone.
    game->advance(0.5);
    EXPECT_EQ(labelAt(kCounter), "999");
    EXPECT_EQ(saves(), 0);
}

TEST_F(ShellTest, AChargerBookingToExactlyTheCapEndsTheCountUpOn999) {
    data().Coin = 995;
    open();
    data().Coin = 999;  // the charger books its nine coins itself, capped
    // CoinClame counts and saves but books nothing, so the balance has to be in the record before
    // the call. After 998 the counter takes that balance, which is 999 here, and so the jump is a
    // single coin.
    shell->CoinClame(9);
    std::vector<std::string> shown{labelAt(kCounter)};
    for (int i = 0; i < 3; ++i) {
        game->advance(0.1);
        shown.push_back(labelAt(kCounter));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"996", "997", "998", "999"}));
    EXPECT_EQ(saves(), 2);
}

TEST_F(ShellTest, SpendingShowsAtOnceSavesAndPaysAudiblyOnlyForMoreThanOneCoin) {
    data().Coin = 3;
    open();
    // The channel already holds sounds from the start of the table. The list is kept and compared
    // as a whole, so that a payment shows as exactly one more entry.
    std::vector<std::string> heard =
        sounding(kEffects);  // the table's own "set" sounds of its start
    shell->coinless(1);
    EXPECT_EQ(labelAt(kCounter), "2");
    EXPECT_EQ(animAt(kCounter), "CoinLess");
    EXPECT_EQ(sounding(kEffects), heard) << "a pack is paid in silence";
    EXPECT_EQ(savedRecord().Coin, 2);

    shell->coinless(5);
    EXPECT_EQ(labelAt(kCounter), "-3") << "the callers check the balance, not the wallet";
    heard.push_back("pay");
    EXPECT_EQ(sounding(kEffects), heard);
    // The file is parsed as plain JSON because savedRecord() would turn the negative balance into
    // none and hide what was written: 2 - 5 = -3.
    EXPECT_EQ(nlohmann::json::parse(
                  pt::readFile(folders.data + "plumtikdata.json").value_or("{}"))["Coin"],
              -3)
        << "saved as it is (read back, it is none)";
    EXPECT_EQ(saves(), 2);
}
