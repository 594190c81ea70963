#pragma once
// An advert provider for tests, at the device edge: the test says when an advert is ready and
// whether the shown advert is watched to the end.

#include <functional>
#include <vector>

#include "package/core/ScreenAds.h"
#include "platform/core/Event.h"

namespace bwtest::package {

class FakeScreenAds final : public Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAds {
  public:
    bw::Subscription SubscribeOnRewardLoaded(std::function<void()> handler) override {
        return _onRewardLoaded.Subscribe(std::move(handler));
    }
    void UnsubscribeOnRewardLoaded(bw::Subscription subscription) override {
        _onRewardLoaded.Unsubscribe(subscription);
    }
    bool RewardIsLoaded() const override { return _loaded; }
    // Shows the advert (it is no longer ready); the reward waits for CompleteReward.
    void ActionAfterReward(std::function<void()> action) override {
        ++shownCount;
        _loaded = false;
        _waiting.push_back(std::move(action));
    }

    // An advert becomes ready (raising OnRewardLoaded) or goes away.
    void SetRewardLoaded(bool loaded) {
        const bool becameReady = loaded && !_loaded;
        _loaded = loaded;
        if (becameReady) _onRewardLoaded.Invoke();
    }
    // The player watched the shown adverts to the end: their rewards are paid.
    void CompleteReward() {
        std::vector<std::function<void()>> waiting;
        waiting.swap(_waiting);
        for (auto& action : waiting) {
            if (action) action();
        }
    }
    // The player skipped them: no reward.
    void SkipReward() { _waiting.clear(); }
    std::size_t SubscriberCount() const { return _onRewardLoaded.SubscriberCount(); }

    int shownCount = 0;

  private:
    bool _loaded = false;
    bw::Event<> _onRewardLoaded;
    std::vector<std::function<void()>> _waiting;
};

}  // namespace bwtest::package
