/*
 * Keeps a task's count, completion and reward. SetValue moves the count until the target closes
 * it, and ClearProgress opens it again, leaving the target and the reward product unchanged.
 */
#include "package/daily_missions/Mission.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "package/store/Product.h"

namespace Packages::Scripts::Runtime::DailyMissions {

void Mission::ClearProgress() {
    currentValue = 0;
    isTaken = false;
    isComplete = false;
}

void Mission::SetValue(int value) {
    if (isComplete) return;
    // Summed wide, so that no report can wrap the count.
    const std::int64_t sum = std::int64_t{currentValue} + value;
    // With target 3 and count 2, a report of 5 sums to 7, so the count stops at 3 and the task
    // completes. Negative reports lower the count, at most down to INT_MIN.
    if (sum < finishValue) {
        currentValue = static_cast<int>(std::max<std::int64_t>(sum, INT_MIN));
    } else {
        currentValue = finishValue;
        isComplete = true;
    }
}

void Mission::NewPrizeProduct(const Store::Product& product) {
    productId = product.Id();
    groupId = product.GroupId();
}

void Mission::Fields(bw::FieldVisitor& v) {
    v("currentMissionName", currentMissionName);
    v("currencyId", currencyId);
    v("finishValue", finishValue);
    v("currentValue", currentValue);
    v("productId", productId);
    v("rewardCount", rewardCount);
    v("isTaken", isTaken);
    v("isComplete", isComplete);
    v("groupId", groupId);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
