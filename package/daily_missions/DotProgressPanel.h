#pragma once
// Progress as a row of dots (the DotProgressChanger behaviours below it, in order): the
// first `currentProgress` of them are marked. Dots are never unmarked, since a day's
// progress only grows until the screen is built again.

#include <string_view>
#include <vector>

#include "package/daily_missions/DotProgressChanger.h"
#include "package/daily_missions/IProgressPanel.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class DotProgressPanel : public bw::Behaviour, public IProgressPanel {
    BW_COMPONENT(DotProgressPanel)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.DotProgressPanel";

    DotProgressPanel() = default;
    DotProgressPanel(const DotProgressPanel& other) : bw::Behaviour(other) {}

    // Marks as many dots as there are when there are fewer than `currentProgress`.
    void UpdateProgress(int currentProgress, int fullProgress) override;

  private:
    std::vector<DotProgressChanger*> _dotProgressChangers;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
