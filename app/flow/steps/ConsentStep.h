#pragma once
// The consent screen with its privacy link: at launch until the player has accepted it, and
// from the settings' consent button. Accepting stores "IsSignGDPR".

#include <memory>

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {
class GDPRScreenImpl;
}

namespace app {

class ConsentStep final : public FlowStep {
  public:
    explicit ConsentStep(FlowServices& services);
    ~ConsentStep() override;

    // Until the player has accepted it, when the game has the screen.
    bool Due() const override;
    bool Exists() const { return static_cast<bool>(_screen); }

  private:
    void OnOpen() override;

    FlowServices& _services;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::GDPRScreen::GDPRScreenImpl> _screen;
};

}  // namespace app
