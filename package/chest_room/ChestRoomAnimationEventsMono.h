#pragma once
// The behaviour on a small chest's model that its animation clips call by name ("PlayChestFall",
// "PlayKey", "PlayChestOpen", "PlayFlash", "PlayShowSmallChest"). Each call notifies the
// current subscribers of its event and then drops them all, so a subscriber hears the event
// once and one added later hears the next call.

#include <string_view>

#include "package/chest_room/ChestRoomAnimationEvents.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomAnimationEventsMono : public bw::Behaviour, public ChestRoomAnimationEvents {
    BW_COMPONENT(ChestRoomAnimationEventsMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomAnimationEventsMono";

    bw::Event<>& OnChestFall() override { return _onChestFall; }
    bw::Event<>& OnKeyOpened() override { return _onKeyOpened; }
    bw::Event<>& OnChestOpened() override { return _onChestOpened; }
    bw::Event<>& OnFlashShowed() override { return _onFlashShowed; }
    bw::Event<>& OnSmallChestShowed() override { return _onSmallChestShowed; }

    void PlayChestFall() { Raise(_onChestFall); }
    void PlayKey() { Raise(_onKeyOpened); }
    void PlayChestOpen() { Raise(_onChestOpened); }
    void PlayFlash() { Raise(_onFlashShowed); }
    void PlayShowSmallChest() { Raise(_onSmallChestShowed); }

    void Operations(bw::OperationVisitor& v) override;

  private:
    static void Raise(bw::Event<>& event);

    bw::Event<> _onChestFall;
    bw::Event<> _onKeyOpened;
    bw::Event<> _onChestOpened;
    bw::Event<> _onFlashShowed;
    bw::Event<> _onSmallChestShowed;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
