#pragma once
// The package's stand-in advert provider: an advert is always ready and its reward is
// granted at once.

#include "package/core/ScreenAds.h"

namespace Packages::Scripts::Runtime::Screens::ScreenUtils {

class SampleScreenAdsImpl final : public ScreenAds {
  public:
    bw::Subscription SubscribeOnRewardLoaded(std::function<void()> handler) override;
    void UnsubscribeOnRewardLoaded(bw::Subscription subscription) override;
    bool RewardIsLoaded() const override { return true; }
    // Calls `action` before it returns.
    void ActionAfterReward(std::function<void()> action) override;

    // Raises OnRewardLoaded when it has subscribers.
    void RewardLoaded();

  private:
    bw::Event<> _onRewardLoaded;
};

}  // namespace Packages::Scripts::Runtime::Screens::ScreenUtils
