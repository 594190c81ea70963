/*
 * Walks from an object to the top of its tree and folds the enabled groups into one effect: alphas
 * multiply (0.5 inside 0.5 gives 0.25), while a single false flag turns that flag off.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace bw {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // UI elements know their group; other objects are asked.
        const UiRect* rect = o->GetComponent<UiRect>();
        const CanvasGroup* group = rect ? rect->Parts().group : o->GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, including its ignoreParentGroups.
        if (!group || !group->Enabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

}  // namespace bw
