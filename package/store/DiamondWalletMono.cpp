/*
 * Keeps the diamond balance in the stored properties and mirrors each change on screen. Paying and
 * adding both write the new amount first, then hand the signed change to Count. Count tells the
 * subscribers the new balance before it looks for a counter, so they hear of it even on an object
 * without one.
 */
#include "package/store/DiamondWalletMono.h"

#include <climits>
#include <exception>
#include <string>

#include "package/reward_ui/DynamicChangeableNumber.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Store {

int DiamondWalletMono::Balance() const {
    return _properties.Amount();
}

bool DiamondWalletMono::CanPay(int price) const {
    return price >= 0 && price <= Balance();
}

bool DiamondWalletMono::TryPay(int price) {
    if (!CanPay(price)) return false;
    _properties.SetAmount(Balance() - price);
    Count(-price);
    return true;
}

void DiamondWalletMono::Add(int amount) {
    if (amount <= 0) return;
    const int balance = Balance();
    // The test subtracts from INT_MAX because balance + amount could overflow. At a balance of
    // INT_MAX - 3, adding 10 stores and counts only 3.
    const int added = balance > INT_MAX - amount ? INT_MAX - balance : amount;
    _properties.SetAmount(balance + added);
    Count(added);
}

void DiamondWalletMono::Count(int delta) {
    if (delta == 0) return;
    _onBalanceChanged.Invoke(Balance());
    if (!HasOwner()) return;
    auto* counter = GetComponent<RewardUI::DynamicChangeableNumber>();
    if (!counter) return;
    try {
        counter->SetDeltaNumber(0.0f, CountSeconds, delta, false);
    } catch (const std::exception& error) {
        bw::Log::Error("DiamondWalletMono: the diamond counter could not count " + std::to_string(delta) +
                       ": " + error.what());
    }
}

}  // namespace Packages::Scripts::Runtime::Store
