#pragma once
// One task of a day: counts one kind of event up to a target, then lets the player claim a
// catalogue product. Its fields are what the save file keeps, in declaration order.

#include <string>

#include "package/daily_missions/IMission.h"
#include "platform/core/FieldVisitor.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class Mission final : public IMission {
  public:
    // Task text from the table (text part followed by the target); not shown on screen.
    std::string currentMissionName;
    // Kind of event counted; also the index of the task's localized name.
    int currencyId = 0;
    int finishValue = 0;
    int currentValue = 0;
    // Id of the reward product.
    int productId = 0;
    // Read from the table; nothing uses it.
    int rewardCount = 0;
    bool isTaken = false;
    bool isComplete = false;
    // Group of the reward product, where a substitute reward is looked for.
    std::string groupId;

    int CurrentValue() const override { return currentValue; }
    int FinishValue() const override { return finishValue; }
    bool IsTaken() const override { return isTaken; }
    int CurrencyId() const override { return currencyId; }
    int RewardCount() const override { return rewardCount; }
    bool IsComplete() const override { return isComplete; }
    const std::string& GroupId() const override { return groupId; }
    const std::string& CurrentMissionText() const override { return currentMissionName; }
    int ProductId() const override { return productId; }
    void SetProductId(int value) { productId = value; }

    void ClearProgress() override;
    // Adds `value` to the count; reaching the target completes the task. A complete task
    // ignores further reports.
    void SetValue(int value) override;
    void IsTakenPrize() override { isTaken = true; }
    void NewPrizeProduct(const Store::Product& product) override;

    // The fields as scene data stores them.
    void Fields(bw::FieldVisitor& v);
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
