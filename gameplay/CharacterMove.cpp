/*
 * Keeps a character's body moving along its facing until it falls. OnStart ties it to its
 * controller's turns and to two SwipeControl signals: GameStart begins the movement directly,
 * while BootMove goes through the counting in StartMove. Both lead to the Move routine, which
 * StartFall stops.
 */
#include "gameplay/CharacterMove.h"

#include "gameplay/SwipeControl.h"
#include "platform/core/SceneObject.h"

namespace Runtime {

const int CharacterMove::Start1 = bw::AnimationController::Hash("Start");

void CharacterMove::Fields(bw::FieldVisitor& v) {
    v("force", force);
    v("botNumber", botNumber);
}

void CharacterMove::OnStart() {
    _animator = Owner().GetComponentInChildren<bw::AnimationController>();
    _body = GetComponent<bw::Body>();
    _thisTransform = &Node();
    _characterController = GetComponent<CharacterController>();
    if (_characterController) {
        _characterController->OnRotate().Subscribe(Life().Guard(*this, &CharacterMove::RotateCharacter));
    }
    SwipeControl& swipe = SwipeControl::Init.Checked();
    swipe.GameStart.Subscribe(Life().Guard(*this, &CharacterMove::BeginMoving));
    swipe.BootMove.Subscribe(Life().Guard(*this, &CharacterMove::StartMove));
}

void CharacterMove::RotateCharacter(bw::Vec3 root) {
    _thisTransform->Rotate(root);
}

void CharacterMove::SetMove() {
    if (bw::Body* body = _body.Get()) body->SetVelocity(_thisTransform->Forward() * force);
}

// With botNumber 2, the first two signals raise _currentNumber to 1 and then 2, and the third
// begins the movement.
void CharacterMove::StartMove() {
    if (botNumber == _currentNumber) {
        BeginMoving();
    } else {
        ++_currentNumber;
    }
}

// The routines stop first, because Move would otherwise overwrite the downward velocity on the
// next physics step.
void CharacterMove::StartFall() {
    StopAllRoutines();
    if (bw::Body* body = _body.Get()) {
        body->SetConstraints(bw::BodyConstraints::None);
        body->SetVelocity(bw::Vectors::Down * FallSpeed);
        body->SetUseGravity(true);
    }
}

void CharacterMove::BeginMoving() {
    if (IsActiveAndEnabled()) StartRoutine(Move());
}

bw::Routine CharacterMove::Move() {
    if (bw::AnimationController* animator = _animator.Get()) animator->SetTrigger(Start1);
    while (true) {
        // Setting the velocity anew on each step makes a turn from RotateCharacter bend the
        // course.
        SetMove();
        co_await bw::Wait::NextPhysicsStep{};
    }
}

}  // namespace Runtime
