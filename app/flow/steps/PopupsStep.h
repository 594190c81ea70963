#pragma once
// The last turn after a win: at most one popup, the one the popup resolver picks by priority
// among those that want to show (today the rate-us prompt). The visit is that popup's.

#include <memory>
#include <vector>

#include "app/flow/FlowStep.h"

namespace Packages::Scripts::Runtime::Screens::Popups {
class Popup;
class PopupResolverImpl;
}  // namespace Packages::Scripts::Runtime::Screens::Popups

namespace app {

class PopupsStep final : public FlowStep {
  public:
    // A popup that is also a step of the flow.
    template <class TStep>
    static std::shared_ptr<Packages::Scripts::Runtime::Screens::Popups::Popup> AsPopup(TStep& step) {
        return std::shared_ptr<Packages::Scripts::Runtime::Screens::Popups::Popup>(&step, [](auto*) {});
    }

    // Each popup of `popups` is the same object as the step at its place in `steps`.
    PopupsStep(std::vector<FlowStep*> steps,
               std::vector<std::shared_ptr<Packages::Scripts::Runtime::Screens::Popups::Popup>> popups);
    ~PopupsStep() override;

    // Some popup wants to show.
    bool Due() const override;

  private:
    void OnOpen() override;

    std::vector<FlowStep*> _steps;
    std::vector<std::shared_ptr<Packages::Scripts::Runtime::Screens::Popups::Popup>> _popups;
    std::unique_ptr<Packages::Scripts::Runtime::Screens::Popups::PopupResolverImpl> _resolver;
};

}  // namespace app
