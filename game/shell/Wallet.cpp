// The coin wallet of the title shell: the balance lives in the record and is
// booked at once; the counter on screen follows it, counting up coin by coin.
#include <charconv>
#include <string>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/NullSafe.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {
constexpr int kCoinCap = 999;
// The counter counts step by step only up to here, then jumps to the end value.
constexpr int kLastStep = 998;
constexpr double kStepSeconds = 0.1;

void play(pt::Label* label, const std::string& state) {
    auto* animator = label ? label->object()->get<pt::Animator>() : nullptr;
    if (animator) animator->play(state);
}

void show(pt::Label* label, int value) {
    pt::setText(label, std::to_string(value));
}

// The counter's text as a number; a text that is none counts as 0.
int shown(const pt::Label* label) {
    if (!label) return 0;
    int value = 0;
    const std::string& text = label->text;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}  // namespace

void TitleManager::coinDisplay() {
    GameData& data = DataManager::Instance().gameData();
    Coin = data.Coin;
    if (Coin > kCoinCap) {
        Coin = kCoinCap;
        data.Coin = kCoinCap;
    }
    show(CoinText, Coin);
}

void TitleManager::givecoin(int coins) {
    GameData& data = DataManager::Instance().gameData();
    data.Coin += coins;
    if (data.Coin > kCoinCap) {
        pt::setText(coinplus, "MAX");
        pt::log("coin is max!");
    } else if (coinplus) {
        coinplus->text = "+" + std::to_string(coins);
    }
    play(coinplus, "CoinPlus");
    CoinClame(coins);
}

void TitleManager::coinless(int coins) {
    DataManager::Instance().gameData().Coin -= coins;
    paid(coins);
    DataManager::Instance().SaveGameData();
}

void TitleManager::paid(int coins) {
    // A pack costs one coin and is paid without a sound.
    if (coins != 1) playEffect("pay");
    show(CoinText, DataManager::Instance().gameData().Coin);
    play(CoinText, "CoinLess");
}

void TitleManager::CoinClame(int get) {
    const int a = shown(CoinText);
    if (a > kLastStep) return;
    CoinGather(a, a + get);
    DataManager::Instance().SaveGameData();
}

pt::Sequence TitleManager::CoinGather(int A, int B) {
    for (int i = A + 1; i <= kLastStep && i <= B; ++i) {
        show(CoinText, i);
        playEffect("coin");
        play(CoinText, "CoinAdd");
        co_await pt::wait(kStepSeconds);
    }
    show(CoinText, B);
    if (DataManager::Instance().gameData().Coin == kCoinCap) show(CoinText, kCoinCap);
    DataManager::Instance().SaveGameData();
}
