/*
 * Finds the effect object by name in the given scene and restarts its animation and particles,
 * each only if present.
 */
#include "package/native_shop/PurchaseEffects.h"

#include <string>

#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEffect.h"

namespace Packages::Scripts::Runtime::NativeShop {

void PurchaseEffects::Begin(const bw::Scene& scene) {
    bw::SceneObject* effect = scene.Find(ObjectName);
    if (!effect) {
        bw::Log::Error("The purchase effect object '" + std::string(ObjectName) + "' is missing");
        return;
    }
    if (auto* animator = effect->GetComponent<bw::AnimationController>()) {
        // Rebind comes before the trigger, because resetting the controller afterwards would drop
        // the trigger.
        animator->Rebind();
        animator->SetTrigger(Trigger);
    }
    for (bw::ParticleEffect* particles : effect->GetComponentsInChildren<bw::ParticleEffect>()) {
        // Stopped first so that particles still running from an earlier purchase start over.
        particles->Stop(true);
        particles->Play();
    }
}

}  // namespace Packages::Scripts::Runtime::NativeShop
