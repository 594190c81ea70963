/*
 * Small helpers for the flow's steps that reach screens through references and quietly do without
 * the ones that are gone.
 */
#include "app/flow/FlowServices.h"

#include "app/ads/PackageScreenAds.h"
#include "app/flow/GameContext.h"
#include "platform/core/Log.h"

namespace app {

void FlowServices::After(float seconds, std::function<void()> action) const {
    // Without the pending object the action is dropped, not run at once.
    if (auto* pending = screens.pending.Get()) pending->ExecuteInSeconds(seconds, std::move(action));
}

std::shared_ptr<Packages::Scripts::Runtime::Screens::ScreenUtils::ScreenAds> FlowServices::Ads(
    const std::string& placement) const {
    return std::make_shared<PackageScreenAds>(*context.ads, placement);
}

void FlowServices::Note(const std::string& what) const {
    context.recorder.Note(what);
    bw::Log::Info("Flow: " + what);
}

void FlowServices::Tell(const std::string& message) const {
    if (screens::Toast* toast = screens.toast.Get()) toast->Show(message);
    // Noted even when there is no toast to show it.
    Note("told: " + message);
}

bool FlowServices::ShortOf(int price) const {
    const auto* wallet = screens.reusable.wallet.Get();
    // A missing wallet counts as not short.
    return wallet && !wallet->CanPay(price);
}

}  // namespace app
