/*
 * Serves rewarded adverts offline: a load is a random wait on game time, and a show builds a page
 * in the network's own canvas. An advert goes from Idle through Loading and Loaded to Shown; a
 * failed load returns it to Idle, while Shown is final, so one advert plays once. Results reach
 * the game as posted notifications, not from inside its own call. The canvas carries both the load
 * waits and the page, so the network's two pointers live and die together with it.
 */
#include "platform/ads/OfflineAdNetwork.h"

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "platform/ads/AdCreatives.h"
#include "platform/ads/AdvertPage.h"

namespace pt {

namespace {
// Above the game's every page and its title screen.
constexpr int kAboveEverything = 1'000'000;
}  // namespace

// The calls into the network pass shared_from_this(), so an advert has to be owned by a
// shared_ptr, as createRewardedAd() makes it.
class OfflineAdNetwork::Ad : public RewardedAd, public std::enable_shared_from_this<Ad> {
public:
    enum class State { Idle, Loading, Loaded, Shown };

    Ad(OfflineAdNetwork& network, std::string unitId)
        : network_(network), unitId_(std::move(unitId)) {}

    const std::string& unitId() const override { return unitId_; }
    void load(const AdRequest&) override {
        if (state == State::Idle) network_.startLoad(shared_from_this());
    }
    bool isLoaded() const override { return state == State::Loaded; }
    void show() override {
        if (state == State::Loaded)
            network_.show(shared_from_this());
        else
            network_.failToShow(shared_from_this(),
                                "advert: show asked before the advert loaded; nothing shown");
    }

    State state = State::Idle;
    int creative = 1;

private:
    OfflineAdNetwork& network_;
    std::string unitId_;
};

// Keeps the network's page canvas and runs its load waits on game time.
class OfflineAdNetwork::Host : public ComponentOf<Host> {
public:
    OfflineAdNetwork* network = nullptr;

    // The advert is taken by value because a coroutine outlives its caller's arguments, and weakly
    // so that the wait does not keep a dropped advert alive.
    Sequence loadAfter(std::weak_ptr<Ad> advert, double seconds) {
        co_await wait(seconds);
        if (auto ad = advert.lock(); ad && network) network->finishLoad(ad);
    }
    void onDestroy() override {
        if (network) network->host_ = network->page_ = nullptr;
    }
};

OfflineAdNetwork::OfflineAdNetwork(Scene& scene, OfflineAdSettings settings)
    : scene_(scene), settings_(std::move(settings)) {}

// A network replaced in a running scene takes its canvas (and any page) along.
OfflineAdNetwork::~OfflineAdNetwork() {
    if (!host_) return;
    // Cut first, so that neither onDestroy() nor a load still waiting reaches back into a network
    // that is going away.
    host_->get<Host>()->network = nullptr;
    destroy(host_);
}

Object& OfflineAdNetwork::host() {
    if (!host_) {
        host_ = scene_.root().addChild("AdNetwork");
        host_->add<Canvas>()->order = kAboveEverything;
        host_->add<Host>()->network = this;
    }
    return *host_;
}

void OfflineAdNetwork::initialize(std::function<void()> onComplete) {
    host();
    if (onComplete) scene_.post(std::move(onComplete));
}

std::shared_ptr<RewardedAd> OfflineAdNetwork::createRewardedAd(const std::string& unitId) {
    return std::make_shared<Ad>(*this, unitId);
}

void OfflineAdNetwork::startLoad(const std::shared_ptr<Ad>& ad) {
    ad->state = Ad::State::Loading;
    double seconds =
        double(random_.range(float(settings_.minLoadSeconds), float(settings_.maxLoadSeconds)));
    host().get<Host>()->loadAfter(ad, seconds);
}

// Units and fill are read when the wait ends, so a change of settings during a load counts. A
// failure sets Idle before the notice, which lets the game's handler call load() again.
void OfflineAdNetwork::finishLoad(const std::shared_ptr<Ad>& ad) {
    const bool known =
        ad->unitId() == settings_.units.rewarded || ad->unitId() == settings_.units.testRewarded;
    if (!known || !settings_.fill) {
        ad->state = Ad::State::Idle;
        log(known ? "advert: no advert to give for " + ad->unitId()
                  : "advert: unit " + ad->unitId() + " is not one of this game's units");
        tell(ad, &RewardedAd::onAdFailedToLoad);
        return;
    }
    ad->state = Ad::State::Loaded;
    ad->creative = random_.range(1, kAdCreativeCount);
    tell(ad, &RewardedAd::onAdLoaded);
}

// A dropped advert tells nothing any more.
void OfflineAdNetwork::tell(const std::shared_ptr<Ad>& ad,
                            std::function<void()> RewardedAd::*notice) {
    // The handler is looked up when the post runs, so one set after load() is still called.
    std::weak_ptr<Ad> weak = ad;
    scene_.post([weak, notice] {
        if (auto a = weak.lock(); a && (*a).*notice) ((*a).*notice)();
    });
}

// Leaves the state alone: an advert refused because another is showing stays Loaded and can be
// shown later.
void OfflineAdNetwork::failToShow(const std::shared_ptr<Ad>& ad, const std::string& why) {
    log(why);
    tell(ad, &RewardedAd::onAdFailedToShow);
}

void OfflineAdNetwork::show(const std::shared_ptr<Ad>& ad) {
    if (page_) return failToShow(ad, "advert: an advert is showing already; nothing shown");
    ad->state = Ad::State::Shown;
    AdvertPage& view = buildAdvertPage(
        host(), scene_.resources(), {adArtName(ad->creative), adJingleName(ad->creative)},
        float(settings_.countdownSeconds), float(settings_.endCardSeconds));
    page_ = view.object();
    // The page keeps the advert alive to its end, even when the game drops it
    // on the reward: the closed notification still has to come.
    view.onRewarded = [this, ad] {
        // Holds the advert strongly, unlike tell(), so the reward arrives even if the game has let
        // go of it.
        scene_.post([ad] {
            if (ad->onUserEarnedReward) ad->onUserEarnedReward();
        });
    };
    view.onClosed = [this, ad] { pageClosed(ad); };
}

void OfflineAdNetwork::pageClosed(const std::shared_ptr<Ad>& ad) {
    if (page_) destroy(page_);
    // Cleared before the posted notice runs, so a handler of onAdClosed may show another advert at
    // once.
    page_ = nullptr;
    scene_.post([ad] {
        if (ad->onAdClosed) ad->onAdClosed();
    });
}

}  // namespace pt
