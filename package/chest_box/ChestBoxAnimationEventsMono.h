#pragma once
// The behaviour on the chest box's chest model that its animation clips call by name
// ("PlayKey", "PlayChestFall", "PlayChestOpen", "PlayFlash"). Each call notifies the current
// subscribers of its event and then drops them all, so a replayed animation is silent and a
// subscriber added later hears the next call only.

#include <string_view>

#include "package/chest_box/ChestBoxAnimationEvents.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxAnimationEventsMono : public bw::Behaviour, public ChestBoxAnimationEvents {
    BW_COMPONENT(ChestBoxAnimationEventsMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxAnimationEventsMono";

    bw::Event<>& OnChestFall() override { return _onChestFall; }
    bw::Event<>& OnKeyOpened() override { return _onKeyOpened; }
    bw::Event<>& OnChestOpened() override { return _onChestOpened; }
    bw::Event<>& OnFlashShowed() override { return _onFlashShowed; }

    void PlayKey() { Raise(_onKeyOpened); }
    void PlayChestFall() { Raise(_onChestFall); }
    void PlayChestOpen() { Raise(_onChestOpened); }
    void PlayFlash() { Raise(_onFlashShowed); }

    void Operations(bw::OperationVisitor& v) override;

  private:
    static void Raise(bw::Event<>& event);

    bw::Event<> _onChestFall;
    bw::Event<> _onKeyOpened;
    bw::Event<> _onChestOpened;
    bw::Event<> _onFlashShowed;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
