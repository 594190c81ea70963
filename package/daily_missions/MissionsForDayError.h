#pragma once
// The missions cycle has no current day (no day rows, or an index outside them).

#include <stdexcept>

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsForDayError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
