#pragma once
// The screens package's view of the player's saved state. Every value lives in the settings
// store; implementations hold no copy, so every instance and the gameplay see the same values.

#include "package/core/PropertiesChange.h"
#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::GameState {

class ScreenProperties {
  public:
    virtual ~ScreenProperties() = default;

    // Event OnChestRoomKeysChanged: raised with the new key count when ChestRoomKeysAmount is
    // set through this instance. Subscribe and unsubscribe add or remove one handler.
    virtual bw::Subscription SubscribeOnChestRoomKeysChanged(PropertiesChange<int> handler) = 0;
    virtual void UnsubscribeOnChestRoomKeysChanged(bw::Subscription subscription) = 0;

    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual int Amount() const = 0;
    virtual void SetAmount(int value) = 0;
    virtual int ChestRoomKeysAmount() const = 0;
    virtual void SetChestRoomKeysAmount(int value) = 0;
    virtual int ChestBoxProgress() const = 0;
    virtual void SetChestBoxProgress(int value) = 0;
    virtual bool IsRateUsClicked() const = 0;
    virtual void SetIsRateUsClicked(bool value) = 0;
    virtual bool IsFirstLaunch() const = 0;
    virtual void SetIsFirstLaunch(bool value) = 0;
    virtual bool IsSignGDPR() const = 0;
    virtual void SetIsSignGDPR(bool value) = 0;
    virtual bool IsSound() const = 0;
    virtual void SetIsSound(bool value) = 0;
    virtual bool IsHaptic() const = 0;
    virtual void SetIsHaptic(bool value) = 0;
    virtual bool ChestRoomFirstLaunch() const = 0;
    virtual void SetChestRoomFirstLaunch(bool value) = 0;
};

}  // namespace Packages::Scripts::Runtime::GameState
