/*
 * Advert provider without adverts: rewards run synchronously, while listeners hear of a loaded
 * reward only when RewardLoaded is called.
 */
#include "package/core/SampleScreenAdsImpl.h"

namespace Packages::Scripts::Runtime::Screens::ScreenUtils {

bw::Subscription SampleScreenAdsImpl::SubscribeOnRewardLoaded(std::function<void()> handler) {
    return _onRewardLoaded.Subscribe(std::move(handler));
}

void SampleScreenAdsImpl::UnsubscribeOnRewardLoaded(bw::Subscription subscription) {
    _onRewardLoaded.Unsubscribe(subscription);
}

void SampleScreenAdsImpl::ActionAfterReward(std::function<void()> action) {
    // An empty function would throw std::bad_function_call if called, so it is skipped.
    if (action) action();
}

void SampleScreenAdsImpl::RewardLoaded() {
    if (_onRewardLoaded.HasSubscribers()) _onRewardLoaded.Invoke();
}

}  // namespace Packages::Scripts::Runtime::Screens::ScreenUtils
