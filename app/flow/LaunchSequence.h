#pragma once
// The start of a launch: the loading bar fills, then, until the player has accepted it, the
// consent screen with its privacy link; then the game goes on (to the daily bonus when it is
// due and the start screen).

#include <functional>
#include <memory>

#include "app/flow/FlowServices.h"

namespace Packages::Scripts::Runtime::Screens::GDPRScreen {
class GDPRScreenImpl;
}

namespace app {

class LaunchSequence {
  public:
    explicit LaunchSequence(FlowServices& services);
    ~LaunchSequence();

    // Runs the launch and then `done` (at once when there is nothing to show).
    void Run(bool firstLoadOfLaunch, std::function<void()> done);
    // The consent screen on its own (from the settings); `done` when it is closed.
    void ShowConsent(std::function<void()> done);
    bool Running() const { return _running; }

  private:
    void AfterLoading();

    FlowServices& _services;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::GDPRScreen::GDPRScreenImpl> _consent;
    std::function<void()> _done;
    std::function<void()> _consentDone;
    bool _running = false;
};

}  // namespace app
