// Screenshots kept in the build folder (shots/) to be looked at: the shell with
// the charger's countdown and the advert button, and an advert mid-countdown.
#include <filesystem>

#include "IncomePlay.h"
#include "platform/Png.h"

namespace {
const std::string kShots = PLUMTIK_BINARY_DIR "/shots/";
}

class IncomeLook : public IncomePlay {
protected:
    pt::Picture shoot(const std::string& lines, const std::string& name) {
        std::filesystem::create_directories(kShots);
        step(lines + "\nshot " + kShots + name);
        auto picture = pt::decodePng(kShots + name);
        EXPECT_TRUE(picture) << name;
        return picture.value_or(pt::Picture{});
    }
};

TEST_F(IncomeLook, TheShellWithItsCountdownAndAnAdvertMidCountdown) {
    options.seed = 2;
    prepare(recordWith(12), std::to_string(kNow - 5 * kHourTicks / 2).c_str());
    startStep("wait 3.2");
    const pt::Picture shell =
        shoot("wait 0.1", "income-shell-Eng.png");  // the booked "+1" still shows
    const pt::Picture advert = shoot("tap UI/ADButton\nwait 6", "income-advert.png");
    EXPECT_NE(shell.pixels, advert.pixels);
}
