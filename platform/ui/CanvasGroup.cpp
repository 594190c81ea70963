#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace bw {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace bw
