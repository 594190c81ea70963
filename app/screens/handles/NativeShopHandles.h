#pragma once
// The shop of offers: show it, then OpenNativeShop(0) for the offer slots or
// OpenNativeShop(1) for the reward cases (once per scene load, as the shop works). Its
// behaviours find the catalogue, the counter and the advert service themselves.

#include "app/screens/FreshScreen.h"
#include "platform/core/Ref.h"

namespace bw {
class Button;
class Text;
}  // namespace bw

namespace Packages::Scripts::Runtime::NativeShop {
class NativeShopScreen;
}  // namespace Packages::Scripts::Runtime::NativeShop

namespace app::screen_handles {

struct NativeShop {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::NativeShop::NativeShopScreen> shop;
    bw::Ref<bw::SceneObject> preset;
    bw::Ref<bw::Button> buttonClose;
    // The ribbon's text ("Special offers"), for the flow to name the shop type shown.
    bw::Ref<bw::Text> title;
    // The shop fills one variant once per life of its object: every visit gets the shop
    // as built.
    screens::FreshScreen fresh;
    // Points the handles above at the shop for a new visit; false when it is gone.
    bool ForVisit();
};

}  // namespace app::screen_handles
