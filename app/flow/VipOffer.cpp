/*
 * Carries one showing of the VIP window to a single closing callback. Claim only records that the
 * reward arrived; the outcome is chosen in WaitForAdvert, which starts with the window's hide
 * event and polls until no advert is showing. After that _ended blocks further claims, rewards and
 * callbacks until Show clears it.
 */
#include "app/flow/VipOffer.h"

#include "app/flow/GameContext.h"
#include "package/offers/HidePopUp.h"
#include "package/offers/VipScreenOptionState.h"

namespace app {

VipOffer::VipOffer(FlowServices& services, std::function<void()> onClaimed, std::function<void()> onClosed)
    : _services(services),
      _screen(services.screens.vip.root, services.screens.vip.preset),
      _onClaimed(std::move(onClaimed)),
      _onClosed(std::move(onClosed)) {
    OnClick(services.screens.vip.buttonClaim.Get(), [this] { Claim(); });
    if (auto* hide = services.screens.vip.hide.Get()) hide->hideEvent.AddListener([this] { WindowHidden(); });
}

void VipOffer::Show() {
    if (!Available() || IsOpen()) return;
    _shown = true;
    _claimed = false;
    _ended = false;
    // The window may have been closed by an earlier offer of this load.
    if (auto* hide = _services.screens.vip.hide.Get()) hide->Owner().SetActive(true);
    _screen.Show();
    _services.Note("vip offer");
    if (_services.context.autoplay) {
        _services.After(1.5f, [this] {
            if (bw::Button* claim = _services.screens.vip.buttonClaim.Get()) claim->Press();
        });
    }
}

void VipOffer::Claim() {
    if (!IsOpen() || _ended) return;
    _services.Ads("vip-level")->ActionAfterReward([this] {
        // A reward that arrives after the outcome was reported is dropped, so _claimed cannot
        // change afterwards.
        if (_ended) return;
        _claimed = true;
        _services.Note("vip level claimed");
    });
}

void VipOffer::WindowHidden() {
    _screen.Hide();
    WaitForAdvert();
}

void VipOffer::WaitForAdvert() {
    if (_ended) return;
    // The window closes while the advert plays; what happens next waits for its end.
    if (_services.context.ads->IsShowing()) {
        _services.After(0.2f, [this] { WaitForAdvert(); });
        return;
    }
    // Set before the callbacks run: two hide events can start two polling chains, and the second
    // stops at the guard above instead of reporting again.
    _ended = true;
    if (_claimed) {
        if (_onClaimed) _onClaimed();
    } else if (_onClosed) {
        _onClosed();
    }
}

}  // namespace app
