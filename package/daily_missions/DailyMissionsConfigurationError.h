#pragma once
// The missions screen lacks a part it cannot work without (the localization behaviour, a
// panel's progress part, a named child). Raised in a lifecycle hook it is logged by the
// engine and the game goes on without that part.

#include <stdexcept>

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyMissionsConfigurationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
