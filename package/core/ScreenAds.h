#pragma once
// The rewarded-advert provider as the screens see it. Callbacks arrive on the main thread.

#include <functional>

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Screens::ScreenUtils {

class ScreenAds {
  public:
    virtual ~ScreenAds() = default;

    // Raised when a rewarded advert has become ready.
    virtual bw::Subscription SubscribeOnRewardLoaded(std::function<void()> handler) = 0;
    virtual void UnsubscribeOnRewardLoaded(bw::Subscription subscription) = 0;
    // A rewarded advert is ready now.
    virtual bool RewardIsLoaded() const = 0;
    // Shows a rewarded advert; `action` runs once the player has earned the reward, never for
    // a skipped or failed advert.
    virtual void ActionAfterReward(std::function<void()> action) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ScreenUtils
