#pragma once
// The VIP tile of the start screen: the game sells nothing for money, so VIP membership (no
// forced adverts) is a gift the player claims once, with a welcome present of diamonds shown
// by the no-ads popup. Whether it was claimed is stored under "NoAdsGranted".

#include "app/flow/FlowServices.h"
#include "app/flow/FlowStep.h"
#include "app/flow/PresetScreen.h"

namespace app {

class NoAdsGiftStep final : public FlowStep {
  public:
    static constexpr const char* GrantedKey = "NoAdsGranted";
    static bool Granted();

    explicit NoAdsGiftStep(FlowServices& services);

    // Once per player, when the game has the popup.
    bool Due() const override;

  private:
    void OnOpen() override;

    FlowServices& _services;
    PresetScreen _screen;
};

}  // namespace app
