#pragma once
// The stored collected-days text is not the JSON the daily bonus writes.

#include <stdexcept>

namespace Packages::Scripts::Runtime::DailyBonus {

class DailyBonusDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
