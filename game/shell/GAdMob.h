#pragma once
// Rewarded adverts for coins: keeps one advert loading or loaded, shows it when
// the advert button is tapped, silences the game while it plays, pays three to
// eight coins through the wallet when the reward is earned, then loads the next
// (also after one closed early, or one that failed to load, after a while).
// The button's picture says, in the player's language, whether one is ready.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Sequence.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioMixer.h"

class GAdMob : public pt::ComponentOf<GAdMob> {
public:
    pt::Object* TitleUI = nullptr;   // carries the shell with the wallet
    pt::Object* ADButton = nullptr;  // its image shows one of the six pictures
    std::shared_ptr<const pt::Sprite> ADable_Kor, ADable_Eng, ADable_Jpn;  // an advert is ready
    std::shared_ptr<const pt::Sprite> NOAD_Kor, NOAD_Eng, NOAD_Jpn;        // none is ready
    pt::AudioMixer* Mixer = nullptr;                                       // "MasterVol"
    // Every request uses the network's test unit while this is on.
    bool testMode = true;
    // A failed load is tried again after this long, twice as long after each
    // further failure, up to five minutes: a network with nothing to give is
    // not asked every few seconds.
    static constexpr double kFirstRetrySeconds = 30, kLongestRetrySeconds = 300;

    void onCreate() override;

    // The advert button: shows a loaded advert, or only starts a new load.
    void ShowRewardedAd();
    // 1: the picture of a ready advert; 0: of none. Any other value changes nothing.
    void AdCheck(int a);
    void RequestAds();

    void HandleRewardAdLoaded();
    void HandleUserEarnedReward();
    void HandleRewardAdClosed();
    void HandleRewardAdFailedToLoad();
    void HandleRewardAdFailedToShow();

    const std::string& unitInUse() const { return rewardID; }

private:
    void restoreMaster();
    void nextAdvert();
    pt::Sequence retryLater(int load, double seconds);
    std::string rewardID;
    std::shared_ptr<pt::RewardedAd> rewardedAd;
    pt::AdRequest request;
    bool showing_ = false;  // shown, and neither its reward nor its close has come
    int loads_ = 0;         // loads asked so far
    double retrySeconds_ = kFirstRetrySeconds;
};
