#pragma once
// The animation controller of the chest room's small chests. The chest model is a tree under
// the object that carries the controller and the ChestRoomAnimationEventsMono:
//
//     ChestObject        (AnimationController, ChestRoomAnimationEventsMono)
//       Body             the box; drops in, wobbles, shakes while the key turns
//         Lid            hinged at the back; lifts when the chest opens
//       Glow             the flash behind the prize; off until the flash
//
// States: "Appear" (default, played each time the model is switched on) → "Idle"; the
// triggers "Move1", "Move2", "Move3" play one short idle move from "Idle" and come back; the
// trigger "Open" (from any of those) plays "Open" → "Opened", which holds the lid up and the
// glow on. Clip events: "PlayShowSmallChest" as the chest appears, "PlayChestFall" as it lands,
// "PlayKey" as the key turns, "PlayChestOpen" as the lid starts to lift, "PlayFlash" when the
// lid is up and the prize flashes into view.

#include <memory>
#include <string_view>

#include "platform/animation/AnimatorAsset.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class SmallChestAnimator {
  public:
    static constexpr std::string_view BodyPath = "Body";
    static constexpr std::string_view LidPath = "Body/Lid";
    static constexpr std::string_view GlowPath = "Glow";

    static constexpr std::string_view AppearState = "Appear";
    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view OpenState = "Open";
    static constexpr std::string_view OpenedState = "Opened";

    // Seconds into the appearance: the drop from this height (model units) lands here.
    static constexpr float DropHeight = 3.0f;
    static constexpr float AppearLength = 0.7f;
    static constexpr float LandTime = 0.3f;
    // Seconds into the opening.
    static constexpr float OpenLength = 1.2f;
    static constexpr float KeyTime = 0.1f;
    static constexpr float LidTime = 0.35f;
    static constexpr float FlashTime = 0.7f;
    // Length of each idle move; shorter than the room's 0.5 s between moves.
    static constexpr float MoveLength = 0.45f;
    // Lid angle (about its hinge, degrees) when open.
    static constexpr float LidOpenAngle = -110.0f;
};

// A new controller asset; one serves every chest of a room.
std::shared_ptr<bw::AnimatorAsset> MakeSmallChestAnimator();

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
