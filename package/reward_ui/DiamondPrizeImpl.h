#pragma once
// The diamond prize label on a prize object (a product model that stands for diamonds). The
// label is the first text element on the object or below it, hidden ones included, so the
// amount can be set on a model that is not shown yet or lives in a template.

#include <string_view>

#include "package/reward_ui/DiamondPrize.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondPrizeImpl : public bw::Behaviour, public DiamondPrize {
    BW_COMPONENT(DiamondPrizeImpl)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.RewardUI.DiamondPrizeImpl";

    int Reward() const override { return _reward; }
    // The amount is kept even when the object has no label.
    void SetReward(int reward) override;

  private:
    int _reward = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
