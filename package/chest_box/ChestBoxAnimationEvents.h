#pragma once
// The moments of the chest box's opening: it lands after its jump, its key turns, its lid
// flies open, and the flash of its prize. Each event reaches a subscriber at most once.

#include "platform/core/Event.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxAnimationEvents {
  public:
    virtual ~ChestBoxAnimationEvents() = default;

    virtual bw::Event<>& OnChestFall() = 0;
    virtual bw::Event<>& OnKeyOpened() = 0;
    virtual bw::Event<>& OnChestOpened() = 0;
    virtual bw::Event<>& OnFlashShowed() = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
