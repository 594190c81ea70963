/*
 * Closes a popup in a fixed order: animation reset, content off, backdrop out, event, then the
 * popup itself. The popup goes last so that the earlier steps, listeners of hideEvent included,
 * run before it is switched off.
 */
#include "package/offers/HidePopUp.h"

#include <vector>

#include "package/core/DarkBackground.h"
#include "package/core/ScreenStatePreset.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Offers {

void HidePopUp::Hide() {
    bw::SceneObject& popup = Owner();
    if (auto* animator = popup.GetComponent<bw::AnimationController>()) animator->Rebind();

    // The children are gathered first and checked again before use, since switching one off can
    // run code that removes another.
    std::vector<bw::Ref<bw::SceneObject>> content;
    const bw::SceneNode& node = popup.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        bw::SceneObject& child = node.Child(i).Owner();
        if (!child.GetComponent<ScreenPreset::ScreenStatePreset>()) content.emplace_back(child);
    }
    for (const bw::Ref<bw::SceneObject>& child : content) {
        if (child) child->SetActive(false);
    }

    // The backdrop is searched for from the popup's parent; a popup without a parent or backdrop
    // still closes.
    if (bw::SceneObject* parent = popup.Parent()) {
        if (auto* backdrop = parent->GetComponentInChildren<Screens::DarkBackground>()) backdrop->Disappear();
    }
    hideEvent.Invoke();
    popup.SetActive(false);
}

void HidePopUp::Operations(bw::OperationVisitor& v) {
    v("Hide", [this] { Hide(); });
}

}  // namespace Packages::Scripts::Runtime::Offers
