#pragma once
// The one place the player's stored diamond balance (`Amount`, ScreenProperties) changes.
// A payout adds up to the largest balance an int holds; a price is taken only when the balance
// covers it. Everything that pays or spends diamonds goes through here (the wallet of the
// store and the native shop, the prize setter, the VIP reward, the game's own payouts), and
// every change is told to the observers of Changed with its size and the new balance, so a
// checker can tell a change the game made from one written behind its back.
//
//     DiamondBalance::Credit(prize);            // stored at once; the screen animates it
//     if (DiamondBalance::Debit(price)) ...     // paid

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::GameState {

class DiamondBalance {
  public:
    DiamondBalance() = delete;

    static int Balance();
    // Adds `amount` (nothing when it is not above 0), up to the int maximum; returns what was
    // added.
    static int Credit(int amount);
    // Whether the balance covers `price` (a negative price never can be paid).
    static bool CanPay(int price);
    // Takes `price` when the balance covers it and returns true; else changes nothing.
    static bool Debit(int price);

    // Raised after every change: (change, new balance).
    static bw::Event<int, int>& Changed();
};

}  // namespace Packages::Scripts::Runtime::GameState
