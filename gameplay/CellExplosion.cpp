/*
 * Bursts the object as soon as it starts: each child with a body gets a random push and its own
 * shrinking routine. The routines share `size`, so OnStart sets it before calling Explode; with
 * `size` still at 0 they would end at once.
 */
#include "gameplay/CellExplosion.h"

#include "platform/core/Random.h"
#include "platform/physics/Body.h"

void CellExplosion::Fields(bw::FieldVisitor& v) {
    v("minForce", minForce);
    v("maxForce", maxForce);
    v("radious", radious);
    v("timer", timer);
}

void CellExplosion::OnStart() {
    // A timer of 2 gives 0.005 per frame, so a piece of scale 1 is down to half after 100 frames.
    // The step is per frame, so the speed follows the frame rate.
    size = 0.01f / timer;
    Explode();
}

void CellExplosion::Explode() {
    const bw::SceneNode& node = Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        bw::SceneObject& piece = node.Child(i).Owner();
        bw::Body* body = piece.GetComponent<bw::Body>();
        // Children without a body are neither pushed nor shrunk.
        if (!body) continue;
        body->AddExplosionForce(bw::Random::Range(minForce, maxForce), node.Position(), radious);
        StartRoutine(ChangeSize(bw::Ref<bw::SceneObject>(piece)));
    }
}

bw::Routine CellExplosion::ChangeSize(bw::Ref<bw::SceneObject> piece) {
    while (size > 0.0f) {
        co_await bw::Wait::NextFrame{};
        bw::SceneObject* live = piece.Get();
        // The piece may have been destroyed during the wait, so the reference is resolved again
        // each frame.
        if (!live) co_return;
        live->Node().SetLocalScale(live->Node().LocalScale() - bw::Vec3{size, size, size});
    }
}
