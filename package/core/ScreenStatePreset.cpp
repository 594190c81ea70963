/*
 * Fills and edits the element list of a layout variant while a screen is being authored.
 * SetElements gathers rectangles from the screen and from the shared object, and SetNewElements
 * puts rectangles into entries that have become empty. An element's position in the list is also
 * its index in the parallel lists, so existing entries keep their places.
 */
#include "package/core/ScreenStatePreset.h"

#include <string>

#include "package/core/OrvaneScreensName.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

using StaticFields::OrvaneScreensName;

void ScreenStatePreset::SetElements() {
    bw::Scene* scene = GetScene();
    bw::SceneObject* reusable = scene ? scene->Find(OrvaneScreensName::ReusableUI) : nullptr;
    _reusableUI = reusable;
    // The preset's own object is among the children visited here; the check for a preset component
    // in AppendChildrenOf leaves it out, along with sibling variants.
    if (bw::SceneObject* screen = Owner().Parent()) AppendChildrenOf(*screen);
    if (reusable) {
        AppendChildrenOf(*reusable);
    } else {
        bw::Log::Error("SetElements found no object named " + std::string(OrvaneScreensName::ReusableUI) +
                       "; only the screen's own elements were added");
    }
}

void ScreenStatePreset::AppendChildrenOf(const bw::SceneObject& parent) {
    const bw::SceneNode& node = parent.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const bw::SceneObject& child = node.Child(i).Owner();
        if (child.GetComponent<ScreenStatePreset>()) continue;
        bw::UiRect* rect = child.GetComponent<bw::UiRect>();
        // Children without a rectangle are passed over, and the duplicate check makes a repeated
        // SetElements append just what is new.
        if (!rect || ItemAlreadyExists(rect)) continue;
        UiElements.emplace_back(rect);
    }
}

bool ScreenStatePreset::ItemAlreadyExists(const bw::UiRect* item) const {
    for (const auto& element : UiElements) {
        if (element.Get() == item) return true;
    }
    return false;
}

// Because the entries are taken from the back, the order turns round: entries A, empty, empty with
// X, Y on offer become A, Y, X. What does not fit stays in the caller's list.
void ScreenStatePreset::SetNewElements(std::vector<bw::Ref<bw::UiRect>>& AllScreenElements) {
    for (auto& element : UiElements) {
        if (AllScreenElements.empty()) return;
        if (element) continue;
        element = AllScreenElements.back();
        AllScreenElements.pop_back();
    }
}

void ScreenStatePreset::Fields(bw::FieldVisitor& v) {
    v("AdsExist", AdsExist);
    v("MovementMaxSpeed", MovementMaxSpeed);
    v("MovementMinSpeed", MovementMinSpeed);
    v("MovementDeltaSpeed", MovementDeltaSpeed);
    v("UiElements", UiElements);
    v("IsActive", IsActive);
    v("EditStartPosition", EditStartPosition);
    v("NewStartPosition", NewStartPosition);
    v("StartTime", StartTime);
    v("MoveAfterStart", MoveAfterStart);
    v("Movement", Movement);
    v("StepsNumber", StepsNumber);
    v("_reusableUI", _reusableUI);
}

void ScreenStatePreset::Operations(bw::OperationVisitor& v) {
    v("SetElements", [this] { SetElements(); });
}

}  // namespace Packages::Scripts::Runtime::ScreenPreset
