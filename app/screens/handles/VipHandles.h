#pragma once
// The VIP offer: the claim button plays the window's closing animation, whose end hides
// the screen (HidePopUp: `hideEvent`); starting the VIP level is the flow's. No thanks
// skips the level (stored Level + 1, scene reload).

#include "platform/core/Ref.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Offers {
class HidePopUp;
class VipScreenOptionState;
}  // namespace Packages::Scripts::Runtime::Offers

namespace app::screen_handles {

struct Vip {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<bw::SceneObject> preset;
    // ChangeScreenOption(1 or 2) replays an option card's opening.
    bw::Ref<Packages::Scripts::Runtime::Offers::VipScreenOptionState> options;
    bw::Ref<bw::Button> buttonClaim;
    bw::Ref<bw::Button> buttonNoThanks;
    bw::Ref<Packages::Scripts::Runtime::Offers::HidePopUp> hide;
};

}  // namespace app::screen_handles
