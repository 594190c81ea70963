#pragma once
// The missions cycle: its days in table order and the index of the current one. This is the
// object the save file holds.

#include <utility>
#include <vector>

#include "package/daily_missions/IMissionsForDayContainer.h"
#include "package/daily_missions/MissionsForDay.h"
#include "platform/core/FieldVisitor.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsForDayContainer final : public IMissionsForDayContainer {
  public:
    // Index of the current day; starts at 0.
    int numberMissionsDay = 0;
    std::vector<MissionsForDay> missionsForDay;

    MissionsForDay& CurrentMissionsForDay() override;
    const MissionsForDay& CurrentMissionsForDay() const;
    int NumberMissionsDay() const override { return numberMissionsDay; }
    void NextMissionsDay() override;

    std::vector<MissionsForDay>& MissionsForDays() { return missionsForDay; }
    const std::vector<MissionsForDay>& MissionsForDays() const { return missionsForDay; }
    void SetMissionsForDays(std::vector<MissionsForDay> days) { missionsForDay = std::move(days); }

    void Fields(bw::FieldVisitor& v);
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
