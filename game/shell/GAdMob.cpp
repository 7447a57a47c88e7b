/*
 * Runs a cycle around one rewarded advert. Creation shows the "none ready" picture and requests an
 * advert; its load event switches the picture, and a tap then mutes the master volume and shows
 * it. Earning the reward pays the coins and requests the next advert, while closing only restores
 * the volume.
 */
#include "shell/GAdMob.h"

#include "platform/Scene.h"
#include "platform/Ui.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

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
    // The handlers are set before load, so even a load that finishes at once reaches them.
    rewardedAd->onAdLoaded = [this] { HandleRewardAdLoaded(); };
    rewardedAd->onUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->onAdClosed = [this] { HandleRewardAdClosed(); };
    request = pt::AdRequest{};
    rewardedAd->load(request);
}

void GAdMob::ShowRewardedAd() {
    if (!rewardedAd || !rewardedAd->isLoaded()) {
        RequestAds();
        return;
    }
    // Muted only past the check above: without an advert on screen, no reward or close event would
    // follow to restore the volume.
    if (Mixer) Mixer->setFloat("MasterVol", pt::kSilentDb);
    rewardedAd->show();
}

void GAdMob::HandleRewardAdLoaded() {
    AdCheck(1);
}

void GAdMob::HandleUserEarnedReward() {
    restoreMaster();
    AdCheck(0);
    const int coins = scene()->random().range(kFewestCoins, kMostCoins);
    if (auto* shell = TitleUI ? TitleUI->get<TitleManager>() : nullptr) shell->givecoin(coins);
    RequestAds();
}

void GAdMob::HandleRewardAdClosed() {
    restoreMaster();
}

void GAdMob::restoreMaster() {
    if (Mixer) Mixer->setFloat("MasterVol", DataManager::Instance().gameData().Mastervol);
}

void GAdMob::AdCheck(int a) {
    auto* image = ADButton ? ADButton->get<pt::Image>() : nullptr;
    if (!image || (a != 0 && a != 1)) return;
    const std::string& language = DataManager::Instance().gameData().Language;
    // A language other than these three leaves the picture as it was.
    if (language == "Kor") image->sprite = a ? ADable_Kor : NOAD_Kor;
    if (language == "Eng") image->sprite = a ? ADable_Eng : NOAD_Eng;
    if (language == "Jpn") image->sprite = a ? ADable_Jpn : NOAD_Jpn;
}
