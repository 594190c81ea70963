#pragma once
// The package's sample analytics sink: writes some events to the log at information level,
// each led by the player's current level.

#include <memory>

#include "package/core/ScreenAnalytics.h"
#include "package/core/ScreenProperties.h"

namespace Packages::Scripts::Runtime::Screens::ScreenUtils {

class ScreenAnalyticsImpl final : public ScreenAnalytics {
  public:
    explicit ScreenAnalyticsImpl(std::shared_ptr<GameState::ScreenProperties> screenProperties);

    void GetMoreKeysClicked() override {}
    // "<level>, KeysReceived"
    void GetMoreKeysReceived() override;
    // "<level>, <prizeId>"
    void NewItemApplied(const std::string& prizeId) override;
    // "<level>, <prizeId>"
    void ChestBoxOpened(const std::string& prizeId) override;
    void GetMoreCrystalsClicked() override {}
    void MoreCrystalsReceived(int) override {}

  private:
    std::shared_ptr<GameState::ScreenProperties> _screenProperties;
};

}  // namespace Packages::Scripts::Runtime::Screens::ScreenUtils
