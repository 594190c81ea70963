#pragma once
// The one way the store and the native shop change the player's diamonds. A price is paid
// only when the stored balance covers it, and every change is stored first and then counted
// on the on-screen counter, so the counter and the balance never drift apart.

#include <functional>

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Store {

class IDiamondWallet {
  public:
    virtual ~IDiamondWallet() = default;

    // The stored balance.
    virtual int Balance() const = 0;
    // Whether the balance covers `price` (a negative price never can be paid).
    virtual bool CanPay(int price) const = 0;
    // When the balance covers `price`: stores the balance less the price, counts the counter
    // down by it and returns true. Otherwise changes nothing and returns false.
    virtual bool TryPay(int price) = 0;
    // Stores the balance plus `amount` and counts the counter up by it; a negative amount
    // changes nothing.
    virtual void Add(int amount) = 0;

    // Raised with the new balance after every change made through the wallet, so that price
    // buttons can show whether they can still be paid.
    virtual bw::Subscription SubscribeOnBalanceChanged(std::function<void(int)> handler) = 0;
    virtual void UnsubscribeOnBalanceChanged(bw::Subscription subscription) = 0;
};

}  // namespace Packages::Scripts::Runtime::Store
