#include "shell/TimeChecker.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {
const char* const kKey = "LastCoin";
// Beside "LastCoin" while a booking's coins are on their way to the save.
const char* const kBookingKey = "LastCoinBooking";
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
    finishBooking();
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
    if (!Ready() && ClickButton) ClickButton->interactable = false;
}

// A game stopped between a booking's writes: the booking's own period start
// holds, and its coins are saved unless the save holds them already.
void TimeChecker::finishBooking() {
    pt::Prefs& prefs = DataManager::prefs();
    if (!prefs.has(kBookingKey)) return;
    if (const std::optional<charger::Booking> booking =
            charger::parseBooking(prefs.get(kBookingKey))) {
        prefs.set(kKey, std::to_string(booking->start));
        GameData& data = DataManager::Instance().gameData();
        if (data.Coin == booking->from && booking->from != booking->to) {
            pt::log("charger: the coins booked as the game stopped are saved now");
            data.Coin = int(std::clamp<int64_t>(booking->to, 0, INT_MAX));
            DataManager::Instance().SaveGameData();
            if (auto* shell = Main ? Main->get<TitleManager>() : nullptr) shell->refresh("Coin");
        }
    }
    prefs.deleteKey(kBookingKey);
}

void TimeChecker::Click() {
    restartAt(now());
    DataManager::prefs().flush();
}

void TimeChecker::restartAt(uint64_t ticks) {
    lastTimeClicked = ticks;
    DataManager::prefs().set(kKey, std::to_string(ticks));
    if (ClickButton) ClickButton->interactable = false;
}

void TimeChecker::update(float) {
    if (!ClickButton || ClickButton->interactable) return;
    if (Ready()) return;
    if (returnint == 1) showCountdown();
}

bool TimeChecker::Ready() {
    if (returnint != 0 && returnint != 1) return false;
    std::optional<uint64_t> e = charger::elapsedMs(now(), lastTimeClicked);
    if (!e) {
        // The clock was set back, or the time came from another device: nothing
        // is booked and a full period starts now, so the countdown never stalls.
        pt::log("charger: the stored time lies ahead of the clock; the period starts now");
        Click();
        msToWait = charger::kPeriodMs;
        e = 0;
    }
    // In whole numbers; a period never below the minimum.
    const uint64_t period = uint64_t(std::max(msToWait, charger::kMinPeriodMs));
    const uint64_t n = charger::periodsDue(*e, period);
    if (n == 0) {
        if (returnint == 0) returnint = 1;
        return false;
    }
    msToWait = charger::nextPeriodMs(*e, period, returnint == 0);
    book(n);
    return true;
}

// The whole booking goes to the preference store in one write (the new period
// start, the balance before and after), then the new period start under its own
// key, then the coins to the save, and then the booking is done. A game killed
// at any moment in between books the coins once: the next start takes the
// booking's period start, and saves its coins unless the save holds them.
void TimeChecker::book(uint64_t periods) {
    GameData& data = DataManager::Instance().gameData();
    const int64_t b = data.Coin;
    int booked = 0;
    int balance = 0;
    std::string shown;
    if (periods >= uint64_t(charger::kMostCoins)) {
        // Ten at once are stored without the cap; the wallet's next refresh brings it back.
        booked = charger::kMostCoins;
        balance = int(std::min<int64_t>(b + booked, INT_MAX));
        shown = b + booked >= kCap + 1 ? "+MAX" : "+" + std::to_string(booked);
    } else {
        booked = int(periods);
        const bool full = b + booked >= kCap + 1;
        balance = full ? kCap : int(b + booked);
        shown = full ? "MAX" : "+" + std::to_string(booked);
    }
    pt::Prefs& prefs = DataManager::prefs();
    const uint64_t start = now();
    prefs.set(kBookingKey, charger::bookingText({start, b, balance}));
    restartAt(start);
    data.Coin = balance;
    DataManager::Instance().SaveGameData();
    prefs.deleteKey(kBookingKey);
    pt::setText(PlusT, shown);
    if (auto* shell = Main ? Main->get<TitleManager>() : nullptr) shell->CoinClame(booked);
    if (auto* anim = PlusT ? PlusT->object()->get<pt::Animator>() : nullptr) anim->play("CoinPlus");
}

void TimeChecker::showCountdown() {
    if (!Time) return;
    const std::optional<uint64_t> e = charger::elapsedMs(now(), lastTimeClicked);
    Time->text = charger::countdownText((double(msToWait) - double(e.value_or(0))) / 1000);
}
