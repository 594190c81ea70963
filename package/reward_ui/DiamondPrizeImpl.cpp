/*
 * Stores a prize amount and copies it as text to a label of the owning object.
 */
#include "package/reward_ui/DiamondPrizeImpl.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::RewardUI {

void DiamondPrizeImpl::SetReward(int reward) {
    _reward = reward;
    // Without an owner there are no objects to search.
    if (!HasOwner()) return;
    if (auto* label = Owner().GetComponentInChildren<bw::Text>(true)) label->text = std::to_string(reward);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
