/*
 * Grants the no-ads gift once and shows its popup while the present is paid. OnOpen stores the
 * grant, prepares the popup and then asks the reward to pay; the visit ends when the popup raises
 * its hide event. The stored flag, not a member, makes Due false, so the gift stays claimed after
 * a restart.
 */
#include "app/flow/steps/NoAdsGiftStep.h"

#include "package/offers/HidePopUp.h"
#include "package/offers/VipReward.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "platform/storage/SettingsStore.h"

namespace app {

bool NoAdsGiftStep::Granted() {
    return bw::SettingsStore::Active().GetInt(GrantedKey, 0) != 0;
}

NoAdsGiftStep::NoAdsGiftStep(FlowServices& services)
    : FlowStep("no-ads gift"),
      _services(services),
      _screen(services.screens.noAds.root, services.screens.noAds.preset) {
    if (auto* hide = services.screens.noAds.hide.Get()) {
        hide->hideEvent.AddListener([this] {
            // The listener stays attached for the life of the popup, so a hide event outside a
            // visit is ignored.
            if (!IsOpen()) return;
            _screen.Hide();
            Finish();
        });
    }
}

bool NoAdsGiftStep::Due() const {
    return !Granted() && _services.screens.noAds.reward;
}

void NoAdsGiftStep::OnOpen() {
    auto* reward = _services.screens.noAds.reward.Get();
    // Leaves before the grant is stored, so a missing reward does not use up the player's one
    // gift.
    if (!reward) {
        Finish();
        return;
    }
    // Stored before the present is paid: a second tap, or a restart mid-flight, never pays twice.
    bw::SettingsStore::Active().SetInt(GrantedKey, 1);
    // Handed over before GetReward, so the popup's flight manager is set by the time the present
    // is paid.
    if (auto* flights = _services.screens.noAds.flightManager.Get())
        flights->SetDiamondFlightManager(_services.flights);
    if (auto* hide = _services.screens.noAds.hide.Get()) hide->Owner().SetActive(true);
    _screen.Show();
    reward->GetReward();
    _services.Note("no-ads gift");
}

}  // namespace app
