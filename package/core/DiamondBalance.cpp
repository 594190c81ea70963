/*
 * Holds no balance of its own: each call reads the stored amount afresh, and a change is written
 * before observers hear of it. A call that changes nothing raises no event.
 */
#include "package/core/DiamondBalance.h"

#include <climits>

#include "package/core/ScreenPropertiesImpl.h"

namespace Packages::Scripts::Runtime::GameState {

int DiamondBalance::Balance() {
    return ScreenPropertiesImpl().Amount();
}

int DiamondBalance::Credit(int amount) {
    if (amount <= 0) return 0;
    ScreenPropertiesImpl properties;
    const int balance = properties.Amount();
    // Testing against INT_MAX - amount keeps the sum from overflowing: with the balance 10 below
    // the maximum and an amount of 25, only 10 is added.
    const int added = balance > INT_MAX - amount ? INT_MAX - balance : amount;
    if (added <= 0) return 0;
    properties.SetAmount(balance + added);
    Changed().Invoke(added, balance + added);
    return added;
}

bool DiamondBalance::CanPay(int price) {
    return price >= 0 && price <= Balance();
}

bool DiamondBalance::Debit(int price) {
    if (!CanPay(price)) return false;
    if (price == 0) return true;
    ScreenPropertiesImpl properties;
    const int balance = properties.Amount() - price;
    properties.SetAmount(balance);
    Changed().Invoke(-price, balance);
    return true;
}

bw::Event<int, int>& DiamondBalance::Changed() {
    static bw::Event<int, int> changed;
    return changed;
}

}  // namespace Packages::Scripts::Runtime::GameState
