#pragma once
// The shelf store: its behaviours find what they need in the scene themselves; the flow
// only shows and hides it (switching the root on and off) and wires the close button. The
// advert button shows its advert through the scene's RewardedAdvertService.

#include "platform/core/Ref.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Store {
class GetDiamondsButton;
class ShelfMark;
class ShopFactory;
class ShopScrolling;
}  // namespace Packages::Scripts::Runtime::Store

namespace app::screen_handles {

struct Shop {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<bw::SceneObject> preset;
    bw::Ref<bw::Button> buttonClose;
    bw::Ref<bw::Button> randomButton;
    bw::Ref<Packages::Scripts::Runtime::Store::ShopFactory> factory;
    bw::Ref<Packages::Scripts::Runtime::Store::ShopScrolling> scrolling;
    bw::Ref<Packages::Scripts::Runtime::Store::ShelfMark> marks;
    bw::Ref<Packages::Scripts::Runtime::Store::GetDiamondsButton> getDiamonds;
};

}  // namespace app::screen_handles
