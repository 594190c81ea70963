/*
 * Gives the one-time diamond present and shows its popup. Grant checks, stores the claim, passes
 * on the diamond flights and shows the screen before it asks for the reward; the popup's hide
 * event later closes the screen and runs the callback.
 */
#include "app/flow/NoAdsGift.h"

#include "package/offers/HidePopUp.h"
#include "package/offers/VipReward.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "platform/storage/SettingsStore.h"

namespace app {

bool NoAdsGift::Granted() {
    return bw::SettingsStore::Active().GetInt(GrantedKey, 0) != 0;
}

NoAdsGift::NoAdsGift(FlowServices& services)
    : _services(services), _screen(services.screens.noAds.root, services.screens.noAds.preset) {
    if (auto* hide = services.screens.noAds.hide.Get()) {
        hide->hideEvent.AddListener([this] {
            _screen.Hide();
            if (auto done = std::move(_onClose)) done();
        });
    }
}

bool NoAdsGift::Grant(std::function<void()> onClose) {
    auto* reward = _services.screens.noAds.reward.Get();
    // The key stays untouched when the reward component is missing, so the gift can still be
    // claimed later; onClose is neither kept nor called on false.
    if (Granted() || !reward || IsOpen()) return false;
    // Stored before the present is paid: a second tap, or a restart mid-flight, never pays twice.
    bw::SettingsStore::Active().SetInt(GrantedKey, 1);
    _onClose = std::move(onClose);
    if (auto* flights = _services.screens.noAds.flightManager.Get())
        flights->SetDiamondFlightManager(_services.flights);
    if (auto* hide = _services.screens.noAds.hide.Get()) hide->Owner().SetActive(true);
    _screen.Show();
    reward->GetReward();
    _services.Note("no-ads gift");
    return true;
}

}  // namespace app
