/*
 * Compares two missions cycles from the top down: ExpectSameCycle pairs the days by position, and
 * ExpectSameDay checks a day's own fields before pairing its tasks for ExpectSameMission. Field
 * checks do not stop the comparison, so one run can report several differences. List sizes are
 * asserted, because the loops index both lists by the first one's size.
 */
#pragma once
// Field-by-field comparison of missions cycles, naming the first field that differs.

#include <gtest/gtest.h>

#include "package/daily_missions/MissionsForDayContainer.h"

namespace missionstest {

namespace DMC = Packages::Scripts::Runtime::DailyMissions;

inline void ExpectSameMission(const DMC::Mission& a, const DMC::Mission& b) {
    EXPECT_EQ(a.currentMissionName, b.currentMissionName);
    EXPECT_EQ(a.currencyId, b.currencyId);
    EXPECT_EQ(a.finishValue, b.finishValue);
    EXPECT_EQ(a.currentValue, b.currentValue);
    EXPECT_EQ(a.productId, b.productId);
    EXPECT_EQ(a.rewardCount, b.rewardCount);
    EXPECT_EQ(a.isTaken, b.isTaken);
    EXPECT_EQ(a.isComplete, b.isComplete);
    EXPECT_EQ(a.groupId, b.groupId);
}

inline void ExpectSameDay(const DMC::MissionsForDay& a, const DMC::MissionsForDay& b) {
    EXPECT_EQ(a.currentMissionName, b.currentMissionName);
    EXPECT_EQ(a.dateStart, b.dateStart);
    EXPECT_EQ(a.umberAwardsReceived, b.umberAwardsReceived);
    EXPECT_EQ(a.firstShow, b.firstShow);
    EXPECT_EQ(a.firstShowing, b.firstShowing);
    EXPECT_EQ(a.productId, b.productId);
    EXPECT_EQ(a.isTaken, b.isTaken);
    EXPECT_EQ(a.rewardCount, b.rewardCount);
    EXPECT_EQ(a.currencyId, b.currencyId);
    EXPECT_EQ(a.groupId, b.groupId);
    EXPECT_EQ(a.isComplete, b.isComplete);
    // A failed assertion leaves only this function, so the caller still goes on to the next day.
    ASSERT_EQ(a.missionsList.size(), b.missionsList.size());
    for (std::size_t m = 0; m < a.missionsList.size(); ++m) {
        // Together with the day's trace this places a failure, counted from zero: "day 1" and
        // "mission 2" mean the second day's third task.
        SCOPED_TRACE("mission " + std::to_string(m));
        ExpectSameMission(a.missionsList[m], b.missionsList[m]);
    }
}

inline void ExpectSameCycle(const DMC::MissionsForDayContainer& a, const DMC::MissionsForDayContainer& b) {
    EXPECT_EQ(a.numberMissionsDay, b.numberMissionsDay);
    ASSERT_EQ(a.missionsForDay.size(), b.missionsForDay.size());
    for (std::size_t d = 0; d < a.missionsForDay.size(); ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        ExpectSameDay(a.missionsForDay[d], b.missionsForDay[d]);
    }
}

}  // namespace missionstest
