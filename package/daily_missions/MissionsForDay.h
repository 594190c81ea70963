#pragma once
// One day of the missions cycle: its tasks and its main prize. As a mission it counts the
// claimed task rewards against the number of tasks; claiming the last one completes it. Its
// fields are what the save file keeps, in declaration order.

#include <cstdint>
#include <string>
#include <vector>

#include "package/daily_missions/IMission.h"
#include "package/daily_missions/IMissionsForDay.h"
#include "package/daily_missions/Mission.h"
#include "platform/core/FieldVisitor.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsForDay final : public IMissionsForDay, public IMission {
  public:
    // Day label from the table's first column.
    std::string currentMissionName;
    // When this day entry started (TimerDailyMissions's form, see LocalDateBinary).
    std::int64_t dateStart = 0;
    // Task rewards claimed this day.
    int umberAwardsReceived = 0;
    bool firstShow = false;
    // The missions screen has been shown for this day entry.
    bool firstShowing = false;
    std::vector<Mission> missionsList;
    // Id of the main prize product.
    int productId = 0;
    bool isTaken = false;
    // Read from the table; nothing uses it.
    int rewardCount = 0;
    // Index of the main prize panel's localized name.
    int currencyId = 0;
    std::string groupId;
    // Every task reward of the day has been claimed.
    bool isComplete = false;

    // IMissionsForDay
    std::vector<Mission>& MissionsList() override { return missionsList; }
    const std::vector<Mission>& MissionsList() const override { return missionsList; }
    bool FirstShowing() const override { return firstShowing; }
    void SetFirstShowing(bool value) override { firstShowing = value; }
    std::int64_t DateStart() const override { return dateStart; }
    bool FirstCheckShow() const override { return firstShow; }
    void SetFirstCheckShow(bool value) override { firstShow = value; }
    void SetValueMission(int kind, int value) override;
    void SetFirstShow() override;
    void SetDate(std::int64_t value) override { dateStart = value; }

    // IMission: the claimed task rewards out of the number of tasks.
    int CurrentValue() const override { return umberAwardsReceived; }
    int FinishValue() const override { return static_cast<int>(missionsList.size()); }
    bool IsTaken() const override { return isTaken; }
    int CurrencyId() const override { return currencyId; }
    int RewardCount() const override { return rewardCount; }
    bool IsComplete() const override { return isComplete; }
    const std::string& GroupId() const override { return groupId; }
    const std::string& CurrentMissionText() const override { return currentMissionName; }
    int ProductId() const override { return productId; }
    // Clears the day and its tasks; whether the screen was shown for it stays.
    void ClearProgress() override;
    // One more task reward claimed: the counter stops one short of the number of tasks and
    // the last claim completes the day instead.
    void SetValue(int value) override;
    void IsTakenPrize() override { isTaken = true; }
    void NewPrizeProduct(const Store::Product& product) override;

    // The fields as scene data stores them. The start is left out: a scene's copy of the
    // cycle gets its start when it is first used.
    void Fields(bw::FieldVisitor& v);
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
