#pragma once
// The rate-us prompt, offered through the popup resolver after the third and the tenth win,
// never again once the player has answered it.

#include <functional>

#include "app/flow/FlowServices.h"
#include "package/screens/Popup.h"

namespace app {

class RateUsPopup final : public Packages::Scripts::Runtime::Screens::Popups::Popup {
  public:
    static constexpr int RatePriority = 5;

    RateUsPopup(FlowServices& services, int levelsWon, std::function<void()> done);

    int Priority() const override { return RatePriority; }
    bool ShouldShow() override;
    void Postpone() override {}
    void Show() override;
    bool Showing() const { return _showing; }

  private:
    void Close();
    FlowServices& _services;
    int _levelsWon;
    std::function<void()> _done;
    bool _showing = false;
    bool _wired = false;
};

}  // namespace app
