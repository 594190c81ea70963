#pragma once
// What the missions screen shows and claims: a task of a day, or the day itself as the
// mission of its main prize.

#include <string>

namespace Packages::Scripts::Runtime::Store {
class Product;
}  // namespace Packages::Scripts::Runtime::Store

namespace Packages::Scripts::Runtime::DailyMissions {

class IMission {
  public:
    virtual ~IMission() = default;

    virtual int CurrentValue() const = 0;
    virtual int FinishValue() const = 0;
    virtual bool IsTaken() const = 0;
    virtual int CurrencyId() const = 0;
    virtual int RewardCount() const = 0;
    virtual bool IsComplete() const = 0;
    virtual const std::string& GroupId() const = 0;
    virtual const std::string& CurrentMissionText() const = 0;
    virtual int ProductId() const = 0;

    // Back to no progress, nothing claimed.
    virtual void ClearProgress() = 0;
    virtual void SetValue(int value) = 0;
    // The reward has been claimed.
    virtual void IsTakenPrize() = 0;
    // The reward is now this product (its id and group are kept, so a substitute is saved).
    virtual void NewPrizeProduct(const Store::Product& product) = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
