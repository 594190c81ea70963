#pragma once
// The sink of the package's business events. No caller expects a result.

#include <string>

namespace Packages::Scripts::Runtime::Screens::ScreenUtils {

class ScreenAnalytics {
  public:
    virtual ~ScreenAnalytics() = default;

    virtual void GetMoreKeysClicked() = 0;
    virtual void GetMoreKeysReceived() = 0;
    virtual void NewItemApplied(const std::string& prizeId) = 0;
    virtual void ChestBoxOpened(const std::string& prizeId) = 0;
    virtual void GetMoreCrystalsClicked() = 0;
    virtual void MoreCrystalsReceived(int amount) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ScreenUtils
