#pragma once
// The chest-box progress panel. Built with the stored percent, it shows it at once. SetProgress
// fills the bar in steps of FillingSpeed every FillingSpeed seconds, the first at once, then
// shows the final percent (at most 100, with a full bar at 100) after SetFinalValueTime more.

#include <functional>
#include <memory>

#include "package/chest_box/ChestBoxProgressPanel.h"
#include "package/chest_box/ChestBoxProgressPanelReferenceHolder.h"
#include "package/core/Pending.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxProgressPanelImpl final : public ChestBoxProgressPanel {
  public:
    static constexpr float MaxProgress = 100.0f;
    static constexpr float MultiplierPercentToNumber = 0.01f;

    // The holder and the scheduler must be scene components (normally
    // ChestBoxProgressPanelReferenceHolderMono and PendingMono).
    ChestBoxProgressPanelImpl(ChestBoxProgressPanelReferenceHolder& referenceHolder,
                              Runtime::ScreenUtils::Pending& pending, int progressPercent);

    // A full panel (100 %) ignores it. A negative delta fills nothing; a FillingSpeed that is
    // not above 0 skips the steps and goes to the final value.
    void SetProgress(float deltaPercent) override;

    // The number of fill steps for a delta: deltaPercent x 0.01 / fillingSpeed, rounded to
    // the nearest whole number with halves to even.
    static int StepCount(float deltaPercent, float fillingSpeed);

  private:
    void SetFinalValues(int deltaPercent);
    void SetProgressWait(float step);
    void SetChestPercentText(int value);
    void SetFill(float value);
    float Fill() const;

    bw::Ref<ChestBoxProgressPanelReferenceHolder> _referenceHolder;
    bw::Ref<Runtime::ScreenUtils::Pending> _pending;
    int _progressPercent;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
