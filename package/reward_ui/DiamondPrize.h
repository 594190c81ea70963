#pragma once
// The diamond amount a prize object stands for, shown on the object's own label.

namespace Packages::Scripts::Runtime::RewardUI {

class DiamondPrize {
  public:
    virtual ~DiamondPrize() = default;

    // The amount last set; 0 until set.
    virtual int Reward() const = 0;
    // Keeps `reward` and writes it in decimal digits on the prize's label.
    virtual void SetReward(int reward) = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
