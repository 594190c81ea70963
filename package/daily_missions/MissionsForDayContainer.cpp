/*
 * Finds the current day by index and moves the cycle on, clearing the day it leaves so that the
 * next lap meets it fresh.
 */
#include "package/daily_missions/MissionsForDayContainer.h"

#include <string>
#include <utility>

#include "package/daily_missions/MissionsForDayError.h"

namespace Packages::Scripts::Runtime::DailyMissions {

const MissionsForDay& MissionsForDayContainer::CurrentMissionsForDay() const {
    // The sign is tested before the cast, since -1 would become a huge unsigned number. With no
    // days, every index fails here.
    if (numberMissionsDay < 0 || static_cast<std::size_t>(numberMissionsDay) >= missionsForDay.size()) {
        throw MissionsForDayError("The missions cycle has no day " + std::to_string(numberMissionsDay) +
                                  " (it has " + std::to_string(missionsForDay.size()) + " days)");
    }
    return missionsForDay[static_cast<std::size_t>(numberMissionsDay)];
}

MissionsForDay& MissionsForDayContainer::CurrentMissionsForDay() {
    return const_cast<MissionsForDay&>(std::as_const(*this).CurrentMissionsForDay());
}

void MissionsForDayContainer::NextMissionsDay() {
    // Going through the checked accessor makes an empty cycle throw before the index moves.
    CurrentMissionsForDay().ClearProgress();
    ++numberMissionsDay;
    // With seven days, index 6 steps to 7 and wraps to 0.
    if (static_cast<std::size_t>(numberMissionsDay) >= missionsForDay.size()) numberMissionsDay = 0;
}

void MissionsForDayContainer::Fields(bw::FieldVisitor& v) {
    v("numberMissionsDay", numberMissionsDay);
    v("missionsForDay", missionsForDay);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
