/*
 * Keeps one rewarded advert in hand, shows it on request and gives the shell a random number of
 * coins when its reward is earned. A reward, an early close or a failed show each lead to the next
 * load. showing_ marks a shown advert that has no outcome yet, and loads_ numbers the loads so
 * that a waiting retry can tell whether it is out of date. The master volume is silenced for the
 * show and set back from the saved level at each of those endings.
 */
#include "shell/GAdMob.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/Ui.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"
#include "table/AudioController.h"

namespace {
constexpr int kFewestCoins = 3, kMostCoins = 8;
}  // namespace

void GAdMob::onCreate() {
    pt::AdService& service = scene()->adverts();
    rewardID = service.units().rewarded;
    AdCheck(0);
    service.initialize({});
    RequestAds();
}

void GAdMob::RequestAds() {
    pt::AdService& service = scene()->adverts();
    if (testMode) rewardID = service.units().testRewarded;
    rewardedAd = service.createRewardedAd(rewardID);
    rewardedAd->onAdLoaded = [this] { HandleRewardAdLoaded(); };
    rewardedAd->onUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->onAdClosed = [this] { HandleRewardAdClosed(); };
    rewardedAd->onAdFailedToLoad = [this] { HandleRewardAdFailedToLoad(); };
    rewardedAd->onAdFailedToShow = [this] { HandleRewardAdFailedToShow(); };
    ++loads_;
    // Until it has loaded, the button says that a tap would only start a load.
    AdCheck(0);
    request = pt::AdRequest{};
    rewardedAd->load(request);
}

void GAdMob::ShowRewardedAd() {
    // With nothing ready, the tap only starts a load; showing the advert takes another tap.
    if (!rewardedAd || !rewardedAd->isLoaded()) {
        RequestAds();
        return;
    }
    if (Mixer) Mixer->setFloat("MasterVol", pt::kSilentDb);
    showing_ = true;
    rewardedAd->show();
}

void GAdMob::HandleRewardAdLoaded() {
    retrySeconds_ = kFirstRetrySeconds;
    AdCheck(1);
}

void GAdMob::HandleUserEarnedReward() {
    restoreMaster();
    // Cleared here so that a close reported after the reward does not start a second load on top
    // of the one below.
    showing_ = false;
    AdCheck(0);
    const int coins = scene()->random().range(kFewestCoins, kMostCoins);
    if (auto* shell = TitleUI ? TitleUI->get<TitleManager>() : nullptr) shell->givecoin(coins);
    RequestAds();
}

void GAdMob::HandleRewardAdClosed() {
    restoreMaster();
    // Closed before its reward: the advert is spent, so the next one loads now
    // and the button no longer offers the one that is gone.
    if (showing_) nextAdvert();
}

void GAdMob::HandleRewardAdFailedToShow() {
    restoreMaster();
    if (showing_) nextAdvert();
}

void GAdMob::HandleRewardAdFailedToLoad() {
    AdCheck(0);
    retryLater(loads_, retrySeconds_);
    // Doubled after the wait was handed over, so the first failure waits the shortest time; a
    // successful load resets it.
    retrySeconds_ = std::min(retrySeconds_ * 2, kLongestRetrySeconds);
}

void GAdMob::nextAdvert() {
    showing_ = false;
    RequestAds();
}

pt::Sequence GAdMob::retryLater(int load, double seconds) {
    co_await pt::wait(seconds);
    // Only when nothing newer was asked meanwhile (a tap starts a load too).
    if (load == loads_) RequestAds();
}

void GAdMob::restoreMaster() {
    if (Mixer)
        Mixer->setFloat("MasterVol",
                        AudioController::masterLevel(DataManager::Instance().gameData().Mastervol));
}

void GAdMob::AdCheck(int a) {
    auto* image = ADButton ? ADButton->get<pt::Image>() : nullptr;
    // Any other value, or a language not listed below, leaves the picture as it was.
    if (!image || (a != 0 && a != 1)) return;
    const std::string& language = DataManager::Instance().gameData().Language;
    if (language == "Kor") image->sprite = a ? ADable_Kor : NOAD_Kor;
    if (language == "Eng") image->sprite = a ? ADable_Eng : NOAD_Eng;
    if (language == "Jpn") image->sprite = a ? ADable_Jpn : NOAD_Jpn;
}
