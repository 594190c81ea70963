#pragma once
// The loading screen at the start of a launch: its bar fills when the screen is switched on,
// and the visit ends when it is full.

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"

namespace app {

class LoadingStep final : public FlowStep {
  public:
    explicit LoadingStep(FlowServices& services);

    // When the game has a loading screen.
    bool Due() const override;

  private:
    void OnOpen() override;

    FlowServices& _services;
};

}  // namespace app
