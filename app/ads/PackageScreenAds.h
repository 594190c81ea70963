/*
 * Adapts AdvertProvider to the screens package's ScreenAds interface; it holds only a reference,
 * so the provider must outlive it, and it passes one fixed placement with each advert.
 */
#pragma once
// The screens package's view of the advert provider.

#include "app/ads/AdvertProvider.h"
#include "package/core/ScreenAds.h"

namespace app {

class PackageScreenAds final : public Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAds {
  public:
    PackageScreenAds(AdvertProvider& provider, std::string placement)
        : _provider(provider), _placement(std::move(placement)) {}

    bw::Subscription SubscribeOnRewardLoaded(std::function<void()> handler) override {
        return _provider.OnReady.Subscribe(std::move(handler));
    }
    void UnsubscribeOnRewardLoaded(bw::Subscription subscription) override {
        _provider.OnReady.Unsubscribe(subscription);
    }
    bool RewardIsLoaded() const override { return _provider.IsReady(); }
    void ActionAfterReward(std::function<void()> action) override {
        // Show's result is not passed on: with no advert ready the action is dropped without
        // running, and RewardIsLoaded is the way to know beforehand.
        _provider.Show(std::move(action), _placement);
    }

  private:
    AdvertProvider& _provider;
    std::string _placement;
};

}  // namespace app
