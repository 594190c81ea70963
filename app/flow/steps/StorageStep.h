#pragma once
// The wardrobe: its grid is rebuilt each time it is switched on; its character preview copies
// the player as the player looks now (made afresh for every opening, and after every "Use").

#include "app/flow/steps/WindowStep.h"

namespace app {

class StorageStep final : public WindowStep {
  public:
    explicit StorageStep(FlowServices& services);

  private:
    bool Prepare() override;
};

}  // namespace app
