/*
 * Forwards press, release and drag callbacks to the matching events with the same event record,
 * and skips an event that has no subscribers. A press goes through GameStart before
 * OnPointerDownEvent, so the start handlers have already run when the press handlers see the first
 * touch.
 */
#include "gameplay/SwipeControl.h"

namespace Runtime {

bw::Ref<SwipeControl> SwipeControl::Init;

void SwipeControl::OnPointerDown(bw::PointerEventData& eventData) {
    if (GameStart.HasSubscribers()) GameStart.Invoke();
    // Dropping the handlers here keeps later touches from starting the race again.
    GameStart.ReplaceWithNoop();
    if (OnPointerDownEvent.HasSubscribers()) OnPointerDownEvent.Invoke(eventData);
}

void SwipeControl::OnPointerUp(bw::PointerEventData& eventData) {
    if (OnPointerUpEvent.HasSubscribers()) OnPointerUpEvent.Invoke(eventData);
}

void SwipeControl::OnDrag(bw::PointerEventData& eventData) {
    if (OnDragEvent.HasSubscribers()) OnDragEvent.Invoke(eventData);
}

void SwipeControl::OnBeginDrag(bw::PointerEventData& eventData) {
    if (OnBeginDragEvent.HasSubscribers()) OnBeginDragEvent.Invoke(eventData);
}

void SwipeControl::StartBootMove() {
    if (BootMove.HasSubscribers()) BootMove.Invoke();
}

void SwipeControl::ChangeParticle() {
    if (ChangeParticles.HasSubscribers()) ChangeParticles.Invoke();
}

void SwipeControl::Operations(bw::OperationVisitor& v) {
    v("StartBootMove", [this] { StartBootMove(); });
    v("ChangeParticle", [this] { ChangeParticle(); });
}

}  // namespace Runtime
