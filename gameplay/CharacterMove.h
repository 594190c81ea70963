#pragma once
// Pushes a character along its facing at its speed on every physics step once the race has
// started, turns it when its controller says so, and drops it when it falls.

#include "gameplay/CharacterController.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/Body.h"

namespace Runtime {

class CharacterMove : public bw::Behaviour {
    BW_COMPONENT(CharacterMove)
  public:
    static constexpr float FallSpeed = 50.0f;
    static const int Start1;

    // Editor-set: speed in world units per second, and the turn of this character in the
    // staged start.
    float force = 50.0f;
    int botNumber = 0;

    void RotateCharacter(bw::Vec3 root);
    void SetMove();
    // One signal of the staged start: moves when this character's turn has come.
    void StartMove();
    // Ends the movement and lets the character drop.
    void StartFall();

    // How many staged-start signals this character has let pass.
    int CurrentNumber() const { return _currentNumber; }

    void Fields(bw::FieldVisitor& v) override;
    void OnStart() override;

  private:
    bw::Routine Move();
    void BeginMoving();

    int _currentNumber = 0;
    bw::SceneNode* _thisTransform = nullptr;
    CharacterController* _characterController = nullptr;
    bw::Ref<bw::Body> _body;
    bw::Ref<bw::AnimationController> _animator;
};

}  // namespace Runtime
