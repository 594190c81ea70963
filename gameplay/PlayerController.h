#pragma once
// Turns the player by the horizontal movement of each drag on the input surface.

#include "gameplay/CharacterController.h"
#include "gameplay/SwipeControl.h"
#include "platform/core/Behaviour.h"

namespace Runtime {

class PlayerController : public bw::Behaviour, public CharacterController {
    BW_COMPONENT(PlayerController)
  public:
    // Editor-set: degrees of turn per screen pixel of horizontal drag.
    float speedRotation = 0.2f;

    bw::Event<bw::Vec3>& OnRotate() override { return _onRotate; }

    void SetMove(const bw::PointerEventData& rotation);

    void Fields(bw::FieldVisitor& v) override { v("speedRotation", speedRotation); }
    void OnStart() override;

  private:
    bw::Ref<SwipeControl> _swipeControl;
    bw::Event<bw::Vec3> _onRotate;
};

}  // namespace Runtime
