#pragma once
// The charger: one coin per waiting period, counted also while the game is
// closed, at most ten at a time. The start of the current period survives
// restarts as "LastCoin" in the preference store, and a booking is marked there
// until its coins are saved, so that a game killed in between books them once;
// the countdown to the next coin and the booked amount show beside the coins.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "shell/ChargerTime.h"

class TimeChecker : public pt::ComponentOf<TimeChecker> {
public:
    pt::Label* Time = nullptr;  // the countdown, "hh:mm:ss"
    float msToWait = charger::kPeriodMs;
    pt::Button* ClickButton = nullptr;  // kept non-interactable; the countdown runs only then
    pt::Label* PlusT = nullptr;         // the booked amount; its object plays "CoinPlus"
    uint64_t lastTimeClicked = 0;       // the start of the current period, in ticks
    pt::Object* Main = nullptr;         // carries the shell with the wallet
    int returnint = 0;                  // 0 until a check finds no coin due, then 1

    void onCreate() override;
    void update(float dt) override;

    // Restarts the period now.
    void Click();
    // Books the coins due and restarts the period with them; true when it did.
    bool Ready();

private:
    uint64_t now() const;
    void finishBooking();
    void restartAt(uint64_t ticks);
    void book(uint64_t periods);
    void showCountdown();
};
