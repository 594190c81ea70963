/*
 * Offers two commands that empty a level for authoring. Both collect refs to the matching objects
 * first, hand them to DestroyAll and log how many it destroyed. Without a scene they do nothing.
 */
#include "gameplay/EatSpawn.h"

#include <vector>

#include "gameplay/Eat.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Runtime {
namespace {

// Destroys the objects one by one; one may already have gone with an earlier one's subtree.
int DestroyAll(bw::Scene& scene, const std::vector<bw::Ref<bw::SceneObject>>& objects) {
    int destroyed = 0;
    for (const bw::Ref<bw::SceneObject>& object : objects) {
        // Resolved just before use: a parent and its child both on the list count as one when the
        // parent goes first.
        if (bw::SceneObject* live = object.Get()) {
            scene.DestroyImmediate(*live);
            ++destroyed;
        }
    }
    return destroyed;
}

}  // namespace

void EatSpawn::Fields(bw::FieldVisitor& v) {
    v("curve", curve);
    v("eatContainer", eatContainer);
}

void EatSpawn::Operations(bw::OperationVisitor& v) {
    v("DeletedProduct", [this] { DeletedProduct(); });
    v("DeletedPathPoint", [this] { DeletedPathPoint(); });
}

void EatSpawn::DeletedProduct() {
    bw::Scene* scene = GetScene();
    if (!scene) return;
    std::vector<bw::Ref<bw::SceneObject>> food;
    // An object with two Eat components is listed twice, but its second ref is empty by the time
    // it is reached, so it counts once.
    for (Eat* eat : scene->FindObjectsOf<Eat>())
        food.emplace_back(eat->Owner());
    const int count = DestroyAll(*scene, food);
    bw::Log::Info("Deleted " + std::to_string(count) + " food objects");
}

void EatSpawn::DeletedPathPoint() {
    bw::Scene* scene = GetScene();
    if (!scene) return;
    std::vector<bw::Ref<bw::SceneObject>> markers;
    for (bw::SceneObject* marker : scene->FindObjectsWithTag(PathPointTag))
        markers.emplace_back(*marker);
    const int count = DestroyAll(*scene, markers);
    bw::Log::Info("Deleted " + std::to_string(count) + " path points");
}

}  // namespace Runtime
