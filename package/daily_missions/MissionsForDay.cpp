/*
 * Changes the state of one day: hands a value to its open tasks of one kind, counts claimed
 * rewards until the day completes, and resets the day or gives it another prize. SetValueMission
 * acts on the tasks, while SetValue moves the day's own counter. ClearProgress resets both levels.
 */
#include "package/daily_missions/MissionsForDay.h"

#include <cstdint>

#include "package/store/Product.h"

namespace Packages::Scripts::Runtime::DailyMissions {

void MissionsForDay::SetValueMission(int kind, int value) {
    for (Mission& mission : missionsList) {
        if (mission.currencyId == kind && !mission.isComplete) mission.SetValue(value);
    }
}

void MissionsForDay::SetFirstShow() {
    firstShow = true;
    firstShowing = true;
}

void MissionsForDay::ClearProgress() {
    isTaken = false;
    isComplete = false;
    firstShow = false;
    umberAwardsReceived = 0;
    for (Mission& mission : missionsList)
        mission.ClearProgress();
}

void MissionsForDay::SetValue(int value) {
    // With three tasks and a value of 1 the counter goes 0, 1, 2, and the third call sets
    // isComplete while the counter stays at 2. An empty list completes on the first call.
    if (std::int64_t{umberAwardsReceived} + 1 < static_cast<std::int64_t>(missionsList.size())) {
        umberAwardsReceived += value;
    } else {
        isComplete = true;
    }
}

void MissionsForDay::NewPrizeProduct(const Store::Product& product) {
    productId = product.Id();
    groupId = product.GroupId();
}

void MissionsForDay::Fields(bw::FieldVisitor& v) {
    v("currentMissionName", currentMissionName);
    v("umberAwardsReceived", umberAwardsReceived);
    v("firstShow", firstShow);
    v("firstShowing", firstShowing);
    v("missionsList", missionsList);
    v("productId", productId);
    v("isTaken", isTaken);
    v("rewardCount", rewardCount);
    v("currencyId", currencyId);
    v("groupId", groupId);
    v("isComplete", isComplete);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
