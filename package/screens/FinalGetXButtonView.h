#pragma once
// The caption of the final screen's multiply button.

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

class FinalGetXButtonView {
  public:
    virtual ~FinalGetXButtonView() = default;

    virtual void SetMultiplier(int multiplier) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
