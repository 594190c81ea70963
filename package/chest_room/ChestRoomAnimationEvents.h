#pragma once
// The moments of a small chest's animations: it lands, its key turns, its lid opens, the flash
// of its prize, and it appears. Each event reaches a subscriber at most once.

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomAnimationEvents {
  public:
    virtual ~ChestRoomAnimationEvents() = default;

    virtual bw::Event<>& OnChestFall() = 0;
    virtual bw::Event<>& OnKeyOpened() = 0;
    virtual bw::Event<>& OnChestOpened() = 0;
    virtual bw::Event<>& OnFlashShowed() = 0;
    virtual bw::Event<>& OnSmallChestShowed() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
