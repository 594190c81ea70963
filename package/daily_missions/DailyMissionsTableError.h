#pragma once
// The designer's missions table cannot be read: the message names the line, the column and
// what is wrong there.

#include <stdexcept>

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionsTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
