#pragma once
// The daily bonus at the start of a launch: switching its screen on runs the day check; when
// a bonus is due its window shows today's crystals (stored in the balance as the player
// collects them) or, on the fifth day, the bonus chest, whose prize (a product the player
// does not own yet, or diamonds) is paid when it is opened. `done` runs once the window and
// the chest are gone, or at once when no bonus is due.

#include <functional>

#include "app/flow/FlowServices.h"

namespace app {

class DailyBonusVisit {
  public:
    DailyBonusVisit(FlowServices& services, std::function<void()> done);

    void Show();

  private:
    void Check();
    void Watch();
    void Collect();
    void OpenChest();
    void LeaveChest();
    void Finish();

    FlowServices& _services;
    std::function<void()> _done;
    bool _collected = false;
    bool _chestPaid = false;
    bool _finished = false;
};

}  // namespace app
