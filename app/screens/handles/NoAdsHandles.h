#pragma once
// The no-ads popup ("NoAdsOffer"): once the offer is granted call reward->GetReward(); it
// stores the diamonds, flies them into the counter and hides itself after 2 s. Give its
// flight manager carrier the shared manager first.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Offers {
class HidePopUp;
class VipReward;
}  // namespace Packages::Scripts::Runtime::Offers

namespace Packages::Scripts::Runtime::RewardUI {
class DiamondFlightManagerMono;
}  // namespace Packages::Scripts::Runtime::RewardUI

namespace app::screen_handles {

struct NoAds {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<bw::SceneObject> preset;
    bw::Ref<Packages::Scripts::Runtime::Offers::VipReward> reward;
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerMono> flightManager;
    bw::Ref<Packages::Scripts::Runtime::Offers::HidePopUp> hide;
};

}  // namespace app::screen_handles
