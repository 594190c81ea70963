#pragma once
// The lower part of a mission panel: the prize model and, by the mission's state, its
// progress, its claim button or the mark that the reward was claimed.

#include <memory>

#include "package/daily_missions/IMission.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class IMissionPanelProgress {
  public:
    virtual ~IMissionPanelProgress() = default;

    // The claim button (on the child "ClaimButton"); nullptr before the part was started.
    virtual bw::Button* TakePrizeButton() = 0;
    virtual void StartProgressPanel(IMission& mission,
                                    const std::shared_ptr<Store::Product>& prizeProduct) = 0;
    virtual void UpdateProgressPanel() = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
