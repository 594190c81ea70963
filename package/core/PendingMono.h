#pragma once
// The scheduler behaviour: its actions are timed routines of its own object, so they stop
// when that object is switched off or destroyed.

#include "package/core/Pending.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

class PendingMono : public bw::Behaviour, public Pending {
    BW_COMPONENT(PendingMono)
  public:
    void ExecuteInSeconds(float seconds, std::function<void()> action) override;
    void ExecuteLoopInSeconds(float seconds, int count, std::function<void()> action) override;
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
