#pragma once
// The desktop's advert network: the game's own, offline. It serves the maker's
// other games (fictional) from the generated assets: a load becomes ready after
// a short random wait, and a shown advert is a full-screen page above everything
// with its own jingle, a countdown and a close control.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Random.h"
#include "platform/ads/AdService.h"

namespace pt {

class Object;
class Scene;

struct OfflineAdSettings {
    // Values of our own; the network serves these two units and no others.
    AdUnits units{"ofl-pub-7413/rewarded/plumtik-table", "ofl-pub-test/rewarded"};
    double countdownSeconds = 15;  // tests shorten it
    bool fill = true;              // false: the network has no advert to give
    double minLoadSeconds = 0.6, maxLoadSeconds = 2.0;
    // After the reward, the page shows its check this long and closes itself,
    // soon enough for the game's own coin count-up to be seen.
    double endCardSeconds = 0.6;
};

class OfflineAdNetwork : public AdService {
public:
    explicit OfflineAdNetwork(Scene& scene, OfflineAdSettings settings = {});
    ~OfflineAdNetwork() override;

    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& unitId) override;
    const AdUnits& units() const override { return settings_.units; }

    OfflineAdSettings& settings() { return settings_; }
    void seed(uint64_t seed) { random_.seed(seed); }
    // The advert page while one shows, else nullptr.
    Object* page() const { return page_; }

    class Ad;
    class Host;

private:
    Object& host();
    void startLoad(const std::shared_ptr<Ad>& ad);
    void finishLoad(const std::shared_ptr<Ad>& ad);
    void show(const std::shared_ptr<Ad>& ad);
    void failToShow(const std::shared_ptr<Ad>& ad, const std::string& why);
    // Posts one of the advert's notifications for the next frame.
    void tell(const std::shared_ptr<Ad>& ad, std::function<void()> RewardedAd::*notice);
    void pageClosed(const std::shared_ptr<Ad>& ad);

    Scene& scene_;
    OfflineAdSettings settings_;
    Random random_;
    Object* host_ = nullptr;  // made on first use; the tree owns it
    Object* page_ = nullptr;
};

}  // namespace pt
