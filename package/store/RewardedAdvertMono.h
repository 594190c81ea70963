#pragma once
// The scene's rewarded-advert component: a click on the button of its object (or a call of
// its operation "ShowAdvert") shows a rewarded advert from the scene's provider
// (RewardedAdvertService), and `onRewarded` is raised once the player has earned the reward,
// never for a skipped or failed advert. Scene data wires `onRewarded` to the reward callback
// of the feature (GetDiamondsButton "RewardedShown", the native shop's callbacks).

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/SceneEvent.h"

namespace Packages::Scripts::Runtime::Store {

class RewardedAdvertMono : public bw::Behaviour {
    BW_COMPONENT(RewardedAdvertMono)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.RewardedAdvertMono";
    static constexpr std::string_view NoProviderMessage = "No rewarded-advert provider is set for this scene";

    RewardedAdvertMono() = default;
    RewardedAdvertMono(const RewardedAdvertMono& other)
        : bw::Behaviour(other), onRewarded(other.onRewarded) {}

    // Editor-set: raised when the reward has been earned.
    bw::SceneEvent<> onRewarded;

    // Shows an advert; logs an error and does nothing when the scene has no provider.
    void ShowAdvert();

    void OnEnabled() override;
    void OnDisabled() override;
    void Fields(bw::FieldVisitor& v) override { v("onRewarded", onRewarded); }
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Subscription _click = 0;
};

}  // namespace Packages::Scripts::Runtime::Store
