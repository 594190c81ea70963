#pragma once
// The rate-us prompt after the third and the tenth win, never again once the player has
// answered it. It is one of the popups the popup resolver chooses among (PopupsStep).

#include <functional>

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"
#include "app/flow/PresetScreen.h"
#include "package/screens/Popup.h"

namespace app {

class RateUsStep final : public FlowStep, public Packages::Scripts::Runtime::Screens::Popups::Popup {
  public:
    static constexpr int RatePriority = 5;

    // `levelsWon` is asked when the popups are chosen.
    RateUsStep(FlowServices& services, std::function<int()> levelsWon);

    bool Due() const override;

    // As a popup.
    int Priority() const override { return RatePriority; }
    bool ShouldShow() override { return Due(); }
    void Postpone() override {}
    void Show() override { Open({}); }

  private:
    void OnOpen() override;
    void Close();

    FlowServices& _services;
    std::function<int()> _levelsWon;
    PresetScreen _screen;
};

}  // namespace app
