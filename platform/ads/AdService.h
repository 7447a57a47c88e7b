#pragma once
// The rewarded-advert service, shaped like a phone's advertising SDK: initialise
// it once, create an advert for a unit identifier, load it with a request, ask
// whether it has loaded, show it. Its notifications always reach the game on the
// main thread, between frames (Scene::post).
#include <functional>
#include <memory>
#include <string>

namespace pt {

// What the game asks for with a load; the game sends no options.
struct AdRequest {};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    // Set by the game; each is called at most once per load or showing.
    std::function<void()> onAdLoaded;          // the advert can be shown
    std::function<void()> onUserEarnedReward;  // the viewer watched it to the end
    std::function<void()> onAdClosed;          // the advert page is gone
    std::function<void()> onAdFailedToLoad;    // the load ended without an advert
    std::function<void()> onAdFailedToShow;    // a show was asked and nothing came up

    virtual const std::string& unitId() const = 0;
    // Starts loading; a load already under way goes on. A failed load stays
    // unloaded and says so (onAdFailedToLoad); a new load may be asked.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows a loaded advert above everything; an advert is shown once. One that
    // cannot be shown (not loaded, another showing) says so (onAdFailedToShow).
    virtual void show() = 0;
};

// The advert units the game is configured with.
struct AdUnits {
    std::string rewarded;      // the game's own rewarded unit
    std::string testRewarded;  // the network's published test unit
};

class AdService {
public:
    virtual ~AdService() = default;
    // Once at start; onComplete follows between frames.
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<RewardedAd> createRewardedAd(const std::string& unitId) = 0;
    virtual const AdUnits& units() const = 0;
};

}  // namespace pt
