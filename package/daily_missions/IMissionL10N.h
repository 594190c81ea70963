#pragma once
// The localized name shown for a kind of task (and for the main prize panel).

#include <string>

namespace Packages::Scripts::Runtime::DailyMissions {

class IMissionL10N {
  public:
    virtual ~IMissionL10N() = default;

    virtual std::string GetL10NMissionName(int idCurrency) = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
