/*
 * Measures the time since lastTimeClicked and turns it into coins. Creation restores that start
 * from the preferences and checks once for coins earned while away; afterwards update repeats the
 * check while the button is non-interactable. Ready decides and books, and Click then moves the
 * start to now, so Click has to come second or the elapsed time would be lost. msToWait holds the
 * length of the running period.
 */
#include "shell/TimeChecker.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {
const char* const kKey = "LastCoin";
constexpr int kCap = 999;
}  // namespace

uint64_t TimeChecker::now() const {
    pt::Scene* s = scene();
    // A negative clock value would become a huge unsigned time, so it counts as 0, as does a
    // missing scene.
    return s ? uint64_t(std::max<int64_t>(0, s->clock().nowTicks())) : 0;
}

void TimeChecker::onCreate() {
    pt::Prefs& prefs = DataManager::prefs();
    std::optional<uint64_t> stored;
    if (prefs.has(kKey)) {
        stored = charger::parseTicks(prefs.get(kKey));
        if (!stored)
            pt::log("charger: \"" + prefs.get(kKey) + "\" is not a time; the period starts now");
    }
    if (!stored) {
        stored = now();
        prefs.set(kKey, std::to_string(*stored));
    }
    lastTimeClicked = *stored;
    if (Ready())
        Click();
    else if (ClickButton)
        ClickButton->interactable = false;
}

void TimeChecker::Click() {
    lastTimeClicked = now();
    pt::Prefs& prefs = DataManager::prefs();
    prefs.set(kKey, std::to_string(lastTimeClicked));
    if (ClickButton) ClickButton->interactable = false;
    prefs.flush();
}

void TimeChecker::update(float) {
    if (!ClickButton || ClickButton->interactable) return;
    if (Ready()) {
        Click();
        return;
    }
    // Ready sets returnint to 1 at its first check with no coin due, so no countdown shows before
    // that.
    if (returnint == 1) showCountdown();
}

bool TimeChecker::Ready() {
    // Any other value stops both booking and countdown.
    if (returnint != 0 && returnint != 1) return false;
    std::optional<uint64_t> e = charger::elapsedMs(now(), lastTimeClicked);
    if (!e) {
        // The clock was set back, or the time came from another device: nothing
        // is booked and a full period starts now, so the countdown never stalls.
        pt::log("charger: the stored time lies ahead of the clock; the period starts now");
        Click();
        msToWait = charger::kPeriodMs;
        // With nothing elapsed, the test below finds no coin due, so this path returns false and
        // the caller does not restart the period again.
        e = 0;
    }
    // A period must be exceeded, not just reached: at 7,200,000 ms of 7,200,000 nothing is due
    // yet, one millisecond later a coin is.
    if ((msToWait - float(*e)) / 1000 >= 0) {
        if (returnint == 0) returnint = 1;
        return false;
    }
    // Whole periods in whole numbers; a period never below the minimum divides safely.
    const uint64_t period = uint64_t(std::max(msToWait, charger::kMinPeriodMs));
    // Five hours away are 18,000,000 ms, so a two-hour period gives 2 coins.
    const uint64_t n = *e / period;
    msToWait = charger::nextPeriodMs(*e, n, returnint == 0);
    book(n);
    return true;
}

void TimeChecker::book(uint64_t periods) {
    GameData& data = DataManager::Instance().gameData();
    // Held in 64 bits so that adding to a very large balance cannot overflow before the cap is
    // applied.
    const int64_t b = data.Coin;
    int booked = 0;
    std::string shown;
    if (periods >= uint64_t(charger::kMostCoins)) {
        // Ten at once are stored without the cap; the wallet's next refresh brings it back.
        booked = charger::kMostCoins;
        data.Coin = int(std::min<int64_t>(b + booked, INT_MAX));
        shown = b + booked >= kCap + 1 ? "+MAX" : "+" + std::to_string(booked);
    } else {
        booked = int(periods);
        // From 997 coins, 2 more give 999 and show "+2"; from 998 they would reach 1000, so 999 is
        // stored and "MAX" shown.
        const bool full = b + booked >= kCap + 1;
        data.Coin = full ? kCap : int(b + booked);
        shown = full ? "MAX" : "+" + std::to_string(booked);
    }
    DataManager::Instance().SaveGameData();
    if (PlusT) PlusT->text = shown;
    if (auto* shell = Main ? Main->get<TitleManager>() : nullptr) shell->CoinClame(booked);
    if (auto* anim = PlusT ? PlusT->object()->get<pt::Animator>() : nullptr) anim->play("CoinPlus");
}

void TimeChecker::showCountdown() {
    if (!Time) return;
    const std::optional<uint64_t> e = charger::elapsedMs(now(), lastTimeClicked);
    Time->text = charger::countdownText((double(msToWait) - double(e.value_or(0))) / 1000);
}
