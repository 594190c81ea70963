#pragma once
// The daily missions screen: from its tile on the start screen, and by itself after a win when
// a task is done and its prize not yet taken (or on the day's first showing). The screen's own
// panels pay the prizes.

#include "app/flow/steps/WindowStep.h"

namespace app {

class MissionsStep final : public WindowStep {
  public:
    explicit MissionsStep(FlowServices& services);

    // When the game has missions (the designer's table was found).
    bool Due() const override;
    // After a win: whether the screen should open by itself now.
    bool DueAfterWin() const;
    // The player goes on to the next level (the screen's day-showing rules move on).
    void LevelPassed() const;
};

}  // namespace app
