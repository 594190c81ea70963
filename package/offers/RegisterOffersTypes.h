#pragma once
// Registers the VIP and no-ads offer behaviours under their full names for scene data
// ("Packages.Scripts.Runtime.Offers.VipReward" and so on).

namespace bw {
class ComponentRegistry;
}

namespace Packages::Scripts::Runtime::Offers {

void RegisterOffersTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::Offers
