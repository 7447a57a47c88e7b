// Screenshots kept in the build folder (shots/) to be looked at: the shell with
// the charger's countdown and the advert button, and an advert mid-countdown,
// each checked for what it shows.
#include "IncomePlay.h"

class IncomeLook : public IncomePlay {};

TEST_F(IncomeLook, TheShellWithItsCountdownAndAnAdvertMidCountdown) {
    options.seed = 2;
    prepare(recordWith(12), std::to_string(kNow - 5 * kHourTicks / 2).c_str());
    startStep("wait 3.2");
    const pt::Picture shell =
        shoot("wait 0.1", "income-shell-Eng.png");  // the booked "+1" still shows
    nlohmann::json dump = lastDump();
    // Two and a half hours away: a coin booked, and the next half an hour off (less the opening's
    // seconds).
    EXPECT_NEAR(countdownSeconds(dump), 30 * 60 - 3, 1);
    EXPECT_EQ(label(dump, "UI/Charger/PlusT"), "+1");
    EXPECT_EQ(label(dump, "UI/Coin/CoinText"), "13");
    EXPECT_EQ(object(dump, "UI/ADButton")["sprite"], "ADable_Eng");
    const pt::Picture advert = shoot("tap UI/ADButton\nwait 6", "income-advert.png");
    EXPECT_NE(shell.pixels, advert.pixels);
    dump = lastDump();
    EXPECT_TRUE(object(dump, "AdNetwork/AdvertPage")["active"]);
    EXPECT_EQ(label(dump, "AdNetwork/AdvertPage/Timer/Seconds"), "9")
        << "six of fifteen seconds gone";
}
