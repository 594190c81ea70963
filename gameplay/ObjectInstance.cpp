/*
 * Schedules the repeated spawn at the start and gives each copy a timed end.
 */
#include "gameplay/ObjectInstance.h"

#include "platform/core/Scene.h"

void ObjectInstance::Fields(bw::FieldVisitor& v) {
    v("instance", instance);
    v("Repeating", Repeating);
    v("RepeatTime", RepeatTime);
    v("StartTime", StartTime);
    v("DestroyTimeDelay", DestroyTimeDelay);
}

void ObjectInstance::Operations(bw::OperationVisitor& v) {
    v("RepeatInstance", [this] { RepeatInstance(); });
}

void ObjectInstance::OnStart() {
    if (Repeating) InvokeRepeating("RepeatInstance", StartTime, RepeatTime);
}

void ObjectInstance::RepeatInstance() {
    bw::Scene* scene = GetScene();
    if (!instance || !scene) return;
    bw::SceneObject& copy =
        bw::Instantiate(instance->Root(), *scene, Node().Position(), bw::Quat{1, 0, 0, 0});
    // A copy that outlives RepeatTime overlaps the next: living 5 seconds at a 2 second interval,
    // two or three exist at a time.
    scene->Destroy(copy, DestroyTimeDelay);
}
