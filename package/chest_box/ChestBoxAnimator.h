#pragma once
// The animation controller of the chest box's chest. The chest model is a tree under the
// object that carries the controller and the ChestBoxAnimationEventsMono:
//
//     ChestObject        (AnimationController, ChestBoxAnimationEventsMono)
//       Body             the box, at the chest's origin; floats while idle, jumps when opened
//         Lid            hinged at the back (its pivot); flies open
//         Lock           on the front; the key turns in it, then it pops off
//       Glow             the flash behind the prize; off until the flash
//
// States: "Idle" (default; a gentle float, looping) → trigger "Open" → "Open" → "Opened",
// which holds the lid up and the glow on. Clip events of "Open", in this order: "PlayKey" as
// the key starts to turn, "PlayChestFall" as the box lands from its jump, "PlayChestOpen" as
// the lid flies open, "PlayFlash" when the glow bursts out. All of them come before the
// chest box shows its prize (1.15 s after the opening).

#include <memory>
#include <string_view>

#include "platform/animation/AnimatorAsset.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxAnimator {
  public:
    static constexpr std::string_view BodyPath = "Body";
    static constexpr std::string_view LidPath = "Body/Lid";
    static constexpr std::string_view LockPath = "Body/Lock";
    static constexpr std::string_view GlowPath = "Glow";

    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view OpenState = "Open";
    static constexpr std::string_view OpenedState = "Opened";

    static constexpr float IdleLength = 2.0f;
    // How high the box floats while idle (model units).
    static constexpr float IdleFloat = 0.06f;

    // Seconds into the opening.
    static constexpr float OpenLength = 1.6f;
    static constexpr float KeyTime = 0.1f;
    static constexpr float KeyTurnedTime = 0.35f;
    static constexpr float LockGoneTime = 0.5f;
    static constexpr float JumpTime = 0.4f;
    static constexpr float JumpPeakTime = 0.55f;
    static constexpr float FallTime = 0.7f;
    static constexpr float LidTime = 0.8f;
    static constexpr float FlashTime = 0.95f;

    // Degrees the key turns the lock about the chest's forward axis.
    static constexpr float KeyTurnAngle = 90.0f;
    // Height of the jump (model units).
    static constexpr float JumpHeight = 0.6f;
    // Lid angle about its hinge (degrees) when open; it overshoots a little first.
    static constexpr float LidOpenAngle = -110.0f;
    static constexpr float LidOvershootAngle = -125.0f;
    // Largest size of the flash, and the size it settles to.
    static constexpr float FlashScale = 1.8f;
};

// A new controller asset for one chest.
std::shared_ptr<bw::AnimatorAsset> MakeChestBoxAnimator();

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
