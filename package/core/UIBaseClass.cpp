/*
 * Hides a UI element, with its exit animation where the controller offers the trigger and
 * immediately otherwise. Hide makes that choice through CheckAnimatorTrigger, and the animated
 * path leaves the switching off to a routine.
 */
#include "package/core/UIBaseClass.h"

#include "platform/animation/AnimationController.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

bool UIBaseClass::CheckAnimatorTrigger(std::string_view triggerName,
                                       const bw::AnimationController* controller) const {
    if (!Owner().ActiveInHierarchy() || !controller) return false;
    return controller->HasParameter(triggerName);
}

void UIBaseClass::Hide() {
    auto* controller = GetComponent<bw::AnimationController>();
    // A null controller gives false here, so the code below the branch can use the pointer.
    if (!CheckAnimatorTrigger(TriggerName, controller)) {
        Owner().SetActive(false);
        return;
    }
    controller->SetTrigger(TriggerName);
    StartRoutine(DeactivateAfterAnimation(controller));
}

bw::Routine UIBaseClass::DeactivateAfterAnimation(bw::AnimationController* controller) {
    // The controller may be destroyed during the wait; the reference shows that afterwards, which
    // the raw pointer cannot.
    const bw::Ref<bw::AnimationController> alive(controller);
    co_await bw::Wait::Seconds(HideSeconds);
    if (alive) alive->StopPlayback();
    Owner().SetActive(false);
}

void UIBaseClass::Operations(bw::OperationVisitor& v) {
    v("Hide", [this] { Hide(); });
}

}  // namespace Packages::Scripts::Runtime::ScreenPreset
