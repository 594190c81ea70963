#pragma once
// The VIP tile of the start screen: the game sells nothing for money, so VIP membership (no
// forced adverts) is a gift the player claims once, with a welcome present of diamonds shown
// by the no-ads popup. Whether it was claimed is stored under "NoAdsGranted".

#include <functional>

#include "app/flow/FlowServices.h"
#include "app/flow/PresetScreen.h"

namespace app {

class NoAdsGift {
  public:
    static constexpr const char* GrantedKey = "NoAdsGranted";
    static bool Granted();

    explicit NoAdsGift(FlowServices& services);

    bool IsOpen() const { return _screen.Shown(); }
    // Shows the popup and pays its present, once per player; false when already granted.
    bool Grant(std::function<void()> onClose);

  private:
    FlowServices& _services;
    PresetScreen _screen;
    std::function<void()> _onClose;
};

}  // namespace app
