#include "app/flow/steps/VipOfferStep.h"

#include "app/flow/GameContext.h"
#include "package/offers/HidePopUp.h"

namespace app {

VipOfferStep::VipOfferStep(FlowServices& services, std::function<bool()> due, std::function<void()> onClaimed)
    : FlowStep("vip offer"),
      _services(services),
      _screen(services.screens.vip.root, services.screens.vip.preset),
      _due(std::move(due)),
      _onClaimed(std::move(onClaimed)) {
    OnClick(services.screens.vip.buttonClaim.Get(), [this] { Claim(); });
    // The no-thanks button's own behaviour stores the next level and reloads the scene.
    OnClick(services.screens.vip.buttonNoThanks.Get(), [this] {
        if (IsOpen() && !_hidden) _services.Note("vip level skipped");
    });
    if (auto* hide = services.screens.vip.hide.Get()) hide->hideEvent.AddListener([this] { WindowHidden(); });
}

bool VipOfferStep::Due() const {
    return _screen.Exists() && (!_due || _due());
}

void VipOfferStep::OnOpen() {
    _claimed = false;
    _hidden = false;
    // The window may have been closed by an earlier offer of this load.
    if (auto* hide = _services.screens.vip.hide.Get()) hide->Owner().SetActive(true);
    _screen.Show();
    _services.Note("vip offer");
}

void VipOfferStep::Claim() {
    if (!IsOpen() || _hidden) return;
    _services.Ads("vip-level")->ActionAfterReward([this] {
        if (!IsOpen()) return;
        _claimed = true;
        _services.Note("vip level claimed");
    });
}

void VipOfferStep::WindowHidden() {
    if (!IsOpen()) return;
    _hidden = true;
    _screen.Hide();
    WaitForAdvert();
}

void VipOfferStep::WaitForAdvert() {
    if (!IsOpen()) return;
    // The window closes while the advert plays; what comes next waits for its end.
    if (_services.context.ads->IsShowing()) {
        _services.After(AdvertWatchSeconds, [this] { WaitForAdvert(); });
        return;
    }
    if (!_claimed) _services.Note("vip offer closed");
    const bool claimed = _claimed;
    Finish();
    if (claimed && _onClaimed) _onClaimed();
}

}  // namespace app
