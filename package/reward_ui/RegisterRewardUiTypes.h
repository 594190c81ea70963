#pragma once
// Registers the reward UI's behaviours under their full names for scene data
// ("Packages.Scripts.Runtime.RewardUI.DiamondPrizeImpl" and so on).

namespace bw {
class ComponentRegistry;
}

namespace Packages::Scripts::Runtime::RewardUI {

void RegisterRewardUiTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::RewardUI
