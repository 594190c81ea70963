#pragma once
// Whoever steers a character, a finger or the bot logic, announces its turns through OnRotate.

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace Runtime {

class CharacterController {
  public:
    virtual ~CharacterController() = default;
    // Calls of the `SetRotationDelegate` kind: Euler angles in degrees.
    virtual bw::Event<bw::Vec3>& OnRotate() = 0;
};

}  // namespace Runtime
