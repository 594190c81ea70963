/*
 * Turns the sideways part of a drag into a rotation and announces it through OnRotate, which
 * CharacterMove follows.
 */
#include "gameplay/PlayerController.h"

#include "art/GameLayers.h"
#include "platform/physics/Physics.h"

namespace Runtime {

void PlayerController::OnStart() {
    _swipeControl = SwipeControl::Init;
    _swipeControl->OnDragEvent.Subscribe(Life().Guard(*this, &PlayerController::SetMove));
    // Characters pass through one another.
    bw::Physics::IgnoreLayerCollision(art::GameLayers::Characters, art::GameLayers::Characters);
}

// At speedRotation 0.2, a movement of 50 pixels turns the player 10 degrees about the vertical
// axis.
void PlayerController::SetMove(const bw::PointerEventData& rotation) {
    if (_onRotate.HasSubscribers()) _onRotate.Invoke({0.0f, rotation.delta.x * speedRotation, 0.0f});
}

}  // namespace Runtime
