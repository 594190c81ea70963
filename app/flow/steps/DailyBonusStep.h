#pragma once
// The daily bonus at the start of a launch: switching its screen on runs the day check; when a
// bonus is due its window shows today's crystals (stored in the balance as the player collects
// them, once however often Collect is tapped) or, on the fifth day, the bonus chest, whose
// prize (a product the player does not own yet, or diamonds) is paid when it is opened. The
// visit ends once the window and the chest are gone, or at once when no bonus is due.

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"

namespace app {

class DailyBonusStep final : public FlowStep {
  public:
    explicit DailyBonusStep(FlowServices& services);

    // When the game has the daily bonus screen (its own day check decides whether it shows).
    bool Due() const override;

  private:
    void OnOpen() override;
    void Check();
    void Watch();
    void Collect();
    void OpenChest();
    void LeaveChest();
    void End();

    FlowServices& _services;
    bool _collected = false;
    bool _chestPaid = false;
};

}  // namespace app
