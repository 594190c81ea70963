/*
 * TryPay and Add change the stored balance first and hand the signed difference to Count, which
 * tells subscribers and then moves the counter.
 */
#include "package/store/DiamondWalletMono.h"

#include <exception>
#include <string>

#include "package/core/DiamondBalance.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Store {

int DiamondWalletMono::Balance() const {
    return GameState::DiamondBalance::Balance();
}

bool DiamondWalletMono::CanPay(int price) const {
    return GameState::DiamondBalance::CanPay(price);
}

bool DiamondWalletMono::TryPay(int price) {
    if (!GameState::DiamondBalance::Debit(price)) return false;
    Count(-price);
    return true;
}

void DiamondWalletMono::Add(int amount) {
    Count(GameState::DiamondBalance::Credit(amount));
}

void DiamondWalletMono::Count(int delta) {
    if (delta == 0) return;
    // Subscribers get the new total, not delta, and hear of it even when there is no counter to
    // move.
    _onBalanceChanged.Invoke(Balance());
    if (!HasOwner()) return;
    auto* counter = GetComponent<RewardUI::DynamicChangeableNumber>();
    if (!counter) return;
    // The balance is already stored, so an exception must not escape: TryPay would then never
    // return true for a price already paid.
    try {
        counter->SetDeltaNumber(0.0f, CountSeconds, delta, false);
    } catch (const std::exception& error) {
        bw::Log::Error("DiamondWalletMono: the diamond counter could not count " + std::to_string(delta) +
                       ": " + error.what());
    }
}

}  // namespace Packages::Scripts::Runtime::Store
