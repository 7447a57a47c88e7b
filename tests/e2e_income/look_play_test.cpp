// Screenshots kept in the build folder (shots/) to be looked at: the shell with
// the charger's countdown and the advert button, and an advert mid-countdown.
#include "IncomePlay.h"

class IncomeLook : public IncomePlay {};

TEST_F(IncomeLook, TheShellWithItsCountdownAndAnAdvertMidCountdown) {
    options.seed = 2;
    prepare(recordWith(12), std::to_string(kNow - 5 * kHourTicks / 2).c_str());
    startStep("wait 3.2");
    const pt::Picture shell =
        shoot("wait 0.1", "income-shell-Eng.png");  // the booked "+1" still shows
    const pt::Picture advert = shoot("tap UI/ADButton\nwait 6", "income-advert.png");
    EXPECT_NE(shell.pixels, advert.pixels);
}
