// The charger played from prepared preferences: what a start books after an
// absence, the next period and its countdown, the balance at the cap, a coin
// every two hours while the game stays open, a clock jump after a short period,
// a game killed while it books, a clock set back and a stored time that is not one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "IncomePlay.h"
#include "platform/Storage.h"

namespace {
std::string ticks(int64_t t) {
    return std::to_string(t);
}
// Game time when the pages come on and the charger books.
constexpr int64_t kCreatedTicks = pt::kTicksPerSecond / 20;
}  // namespace

class ChargerPlay : public IncomePlay {};

TEST_F(ChargerPlay, AFirstStartStoresTheTimeAndBooksNothing) {
    prepare(recordWith(4), nullptr);
    auto d = startStep("wait 4");
    EXPECT_EQ(record(d).Coin, 4);
    EXPECT_EQ(d["prefs"]["LastCoin"], ticks(kNow + kCreatedTicks));
    EXPECT_EQ(label(d, "UI/Charger/Time"), "01:59:56");
    EXPECT_EQ(label(d, "UI/Charger/PlusT"), "");
}

TEST_F(ChargerPlay, AnAbsenceBooksItsWholePeriodsAndTheNextCoinFollowsThePartBeyond) {
    struct Case {
        const char* what;
        int64_t away;  // ticks
        int coins, balance;
        const char* plus;
        const char* countdown;  // 3.95 s after the booking
    };
    const int64_t minute = 60 * pt::kTicksPerSecond;
    const Case cases[] = {
        {"5 h", 5 * kHourTicks, 10, 12, "+2", "00:59:56"},
        {"4.5 h", 9 * kHourTicks / 2, 10, 12, "+2", "00:29:56"},
        {"30 h 20 min", 30 * kHourTicks + 20 * minute, 10, 20, "+10", "00:19:56"},
        {"exactly 4 h", 4 * kHourTicks - kCreatedTicks, 10, 12, "+2",
         "00:00:56"},  // a minute at least
        {"995 + 7", 14 * kHourTicks + 30 * minute, 995, 999, "MAX", "00:29:56"},
        {"995 + 3", 6 * kHourTicks + 30 * minute, 995, 998, "+3", "00:29:56"},
        {"992 + 10", 25 * kHourTicks, 992, 1002, "+MAX", "00:59:56"},  // stored without the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.reset();
        prepare(recordWith(c.coins), ticks(kNow - c.away).c_str());
        auto d = startStep("wait 4");
        EXPECT_EQ(record(d).Coin, c.balance);
        EXPECT_EQ(saved().Coin, c.balance);
        EXPECT_EQ(label(d, "UI/Charger/PlusT"), c.plus);
        EXPECT_EQ(object(d, "UI/Charger/PlusT")["anim"], "CoinPlus");
        EXPECT_EQ(label(d, "UI/Charger/Time"), c.countdown);
        EXPECT_EQ(d["prefs"]["LastCoin"], ticks(kNow + kCreatedTicks))
            << "the period restarts at the booking";
        EXPECT_EQ(label(d, "UI/Coin/CoinText"), std::to_string(c.balance))
            << "the counter counted up";
    }
}

TEST_F(ChargerPlay, WhileTheGameStaysOpenACoinComesEveryTwoHours) {
    prepare(recordWith(3), nullptr);
    auto d = startStep("wait 4");
    EXPECT_EQ(record(d).Coin, 3);
    // Two hours on the clock, in two steps so that the countdown is seen on the way.
    d = step("clock 3600\nwait 0.1");
    EXPECT_EQ(record(d).Coin, 3);
    EXPECT_EQ(label(d, "UI/Charger/Time"), "00:59:56");
    d = step("clock 3600\nwait 1");
    EXPECT_EQ(record(d).Coin, 4);
    EXPECT_EQ(label(d, "UI/Charger/PlusT"), "+1");
    EXPECT_EQ(label(d, "UI/Charger/Time"), "01:59:59") << "a full period from the booking";
    d = step("clock 7199\nwait 1");
    EXPECT_EQ(record(d).Coin, 5);
    EXPECT_EQ(label(d, "UI/Coin/CoinText"), "5");
}

// After an absence the next period may be as short as a minute; a jump of the
// clock after it (a suspended laptop) counts that minute as one coin and the rest
// in full periods: it booked 300 periods of a minute, ten coins.
TEST_F(ChargerPlay, AClockJumpAfterAShortPeriodCountsItAsOneCoin) {
    prepare(recordWith(10), ticks(kNow - (4 * kHourTicks - kCreatedTicks)).c_str());
    auto d = startStep("wait 4");
    EXPECT_EQ(record(d).Coin, 12);
    EXPECT_EQ(label(d, "UI/Charger/Time"), "00:00:56");
    d = step("clock 18000\nwait 1");
    EXPECT_EQ(record(d).Coin, 15);
    EXPECT_EQ(label(d, "UI/Charger/PlusT"), "+3");
    EXPECT_EQ(label(d, "UI/Charger/Time"), "01:59:59") << "a full period from the booking";
}

// Each write of the game is a moment a kill can land (as its bytes are written
// beside the file, and once they are in place). Killed at any of them while it
// books what five hours away earned, the game started again holds those two coins
// once: a kill between the coins' save and the new period's once booked them twice.
TEST_F(ChargerPlay, AGameKilledAtAnyWriteOfABookingBooksItsCoinsOnce) {
    for (pt::ReplaceStage stage : {pt::ReplaceStage::Written, pt::ReplaceStage::Replaced}) {
        for (int write = 1;; ++write) {
            SCOPED_TRACE(
                (stage == pt::ReplaceStage::Written ? "written, write " : "in place, write ") +
                std::to_string(write));
            session.reset();
            prepare(recordWith(4), ticks(kNow - 5 * kHourTicks).c_str());
            const pid_t game = ::fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                int seen = 0;
                pt::watchReplacements(
                    [&](const std::string&, const std::string&, pt::ReplaceStage at) {
                        if (at == stage && ++seen == write) ::kill(::getpid(), SIGKILL);
                    });
                start("wait 0.5\n");
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(game, &status, 0);
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
            auto d = startStep("wait 4");
            EXPECT_EQ(record(d).Coin, 6);
            EXPECT_EQ(saved().Coin, 6);
            EXPECT_EQ(label(d, "UI/Coin/CoinText"), "6");
            if (!killed) break;  // played through: every write had its turn
        }
    }
}

TEST_F(ChargerPlay, AClockSetBackBooksNothingAndTheCountdownStaysWithinTwoHours) {
    // Stored three hours ahead (the clock was set back while the game was closed) ...
    prepare(recordWith(6), ticks(kNow + 3 * kHourTicks).c_str());
    auto d = startStep("wait 4");
    EXPECT_EQ(record(d).Coin, 6);
    EXPECT_EQ(d["prefs"]["LastCoin"], ticks(kNow + kCreatedTicks));
    EXPECT_EQ(label(d, "UI/Charger/Time"), "01:59:56");
    // ... and set back three hours while it runs.
    d = step("clock -10800\nwait 1");
    EXPECT_EQ(record(d).Coin, 6);
    EXPECT_LE(countdownSeconds(d), 7200);
    EXPECT_GE(countdownSeconds(d), 7190);
    d = step("clock 7200\nwait 1");
    EXPECT_EQ(record(d).Coin, 7) << "the restarted period pays as usual";
}

TEST_F(ChargerPlay, AStoredTimeThatIsNotANumberStartsAFreshPeriod) {
    for (const char* garbage : {"", "-5", "12ab", "99999999999999999999999"}) {
        SCOPED_TRACE(garbage);
        session.reset();
        prepare(recordWith(2), garbage);
        auto d = startStep("wait 4");
        EXPECT_EQ(record(d).Coin, 2);
        EXPECT_EQ(d["prefs"]["LastCoin"], ticks(kNow + kCreatedTicks))
            << "stored again, as a number";
        EXPECT_EQ(label(d, "UI/Charger/Time"), "01:59:56");
    }
}

TEST_F(ChargerPlay, AClockFarAheadBooksTenCoins) {
    prepare(recordWith(1), "0");  // the year 1
    auto d = startStep("wait 4");
    EXPECT_EQ(record(d).Coin, 11);
    EXPECT_EQ(label(d, "UI/Charger/PlusT"), "+10");
    EXPECT_LE(countdownSeconds(d), 7200);
}

TEST_F(ChargerPlay, TheCoinWidgetsStepAsideWhileTheEditModeIsOpen) {
    prepare(recordWith(2), nullptr);
    auto d = startStep("wait 3.2\ntap Main/EditButton\nwait 0.1");
    EXPECT_EQ(object(d, "UI/Charger")["active"], false);
    EXPECT_EQ(object(d, "UI/ADButton")["active"], false);
    step("tap Main/Edit/StageButton\nwait 0.1");  // no note: the tap reached it
    d = step("tap Main/Edit/EditList/Window/Close\ntap Main/EditButton\nwait 0.1");
    EXPECT_EQ(object(d, "UI/Charger")["active"], true);
    EXPECT_EQ(object(d, "UI/ADButton")["active"], true);
    EXPECT_EQ(label(d, "UI/Charger/Time"), "01:59:57") << "the period ran on meanwhile";
}
