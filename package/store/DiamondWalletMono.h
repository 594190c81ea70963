#pragma once
// The package's wallet, on the object tagged "GlobalDiamonds" beside the diamond counter
// (RewardUI::DynamicChangeableNumberMono). The balance is the stored `Amount` of the player
// state (GameState::DiamondBalance); every change is written there first and then counted on
// the counter of the same object, so the number on screen ends on the stored balance. Without a counter the
// balance still changes, with nothing counted. A game with another source of truth for diamonds puts its own
// IDiamondWallet component on the object instead.

#include <functional>
#include <string_view>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/store/IDiamondWallet.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Store {

class DiamondWalletMono : public bw::Behaviour, public IDiamondWallet {
    BW_COMPONENT(DiamondWalletMono)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.DiamondWalletMono";
    // Seconds the counter counts a change.
    static constexpr float CountSeconds = 1.0f;

    DiamondWalletMono() = default;
    DiamondWalletMono(const DiamondWalletMono& other) : bw::Behaviour(other) {}

    int Balance() const override;
    bool CanPay(int price) const override;
    bool TryPay(int price) override;
    // Stops at the largest balance an int holds.
    void Add(int amount) override;
    bw::Subscription SubscribeOnBalanceChanged(std::function<void(int)> handler) override {
        return _onBalanceChanged.Subscribe(std::move(handler));
    }
    void UnsubscribeOnBalanceChanged(bw::Subscription subscription) override {
        _onBalanceChanged.Unsubscribe(subscription);
    }

  private:
    // Counts a stored change on the counter; a counter that cannot count is logged, never
    // undoes the change.
    void Count(int delta);

    bw::Event<int> _onBalanceChanged;
};

}  // namespace Packages::Scripts::Runtime::Store
