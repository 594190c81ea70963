/*
 * Hands a behaviour's timed work to the Routines() of its scene, which runs the routines and
 * delayed calls. Starting anything needs a scene and an active, enabled behaviour, while stopping
 * and cancelling need only the scene. Without a scene the calls have no effect on any routine.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bw {

// A behaviour that was never attached has no scene, and so nothing to stop.
Behaviour::~Behaviour() {
    if (Scene* scene = GetScene()) {
        scene->Routines().StopAll(*this);
        scene->Routines().CancelAllInvokes(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Scene* scene = GetScene();
    if (!scene || !IsActiveAndEnabled()) {
        // Owner() dereferences a pointer that is null on a detached behaviour, so the name is read
        // only once IsLive() holds.
        Log::Error("Routine couldn't be started because the object '" +
                   (IsLive() ? Owner().Name() : std::string("?")) +
                   "' is inactive or its behaviour disabled");
        return {};
    }
    return scene->Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (Scene* scene = GetScene()) scene->Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (Scene* scene = GetScene()) scene->Routines().StopAll(*this);
}

void Behaviour::Invoke(const std::string& name, float delay) {
    if (Scene* scene = GetScene(); scene && IsActiveAndEnabled())
        scene->Routines().Invoke(*this, name, delay, -1.0f);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float period) {
    if (Scene* scene = GetScene(); scene && IsActiveAndEnabled()) {
        // A negative period becomes 0, so that it can't pass for the -1 with which Invoke asks for
        // a single call.
        scene->Routines().Invoke(*this, name, delay, period < 0.0f ? 0.0f : period);
    }
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (Scene* scene = GetScene()) scene->Routines().CancelInvoke(*this, name);
}

void Behaviour::CancelInvoke() {
    if (Scene* scene = GetScene()) scene->Routines().CancelAllInvokes(*this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    Scene* scene = GetScene();
    return scene && scene->Routines().IsInvoking(*this, name);
}

// An override in a subclass has to call this version to keep the cancelling.
void Behaviour::OnStopped() {
    StopAllRoutines();
    CancelInvoke();
}

}  // namespace bw
