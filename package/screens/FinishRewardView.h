#pragma once
// The final screen's reward label and the diamond effects of multiplying and paying it.

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

class FinishRewardView {
  public:
    virtual ~FinishRewardView() = default;

    virtual void SetReward(int reward) = 0;
    virtual void AddGetXReward() = 0;
    virtual void SetGetXMultiplier(int multiplier) = 0;
    virtual void ApplyReward() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
