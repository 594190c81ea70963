/*
 * Resolves the parts of one chest from two starting points: the model set in the editor, and the
 * object this behaviour sits on. Nothing is cached, so a component added or removed later shows up
 * on the next call.
 */
#include "package/chest_room/SmallChestReferenceHolderMono.h"

#include "package/chest_room/ChestRoomAnimationEvents.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

// Get yields null for an empty or destroyed reference, so the chest is tested before its component
// is looked up.
bw::AnimationController* SmallChestReferenceHolderMono::Animator() const {
    bw::SceneObject* chest = chestObject.Get();
    return chest ? chest->GetComponent<bw::AnimationController>() : nullptr;
}

bw::Button* SmallChestReferenceHolderMono::ChestButton() const {
    return HasOwner() ? Owner().GetComponent<bw::Button>() : nullptr;
}

bw::Image* SmallChestReferenceHolderMono::ChestOutLine() const {
    return HasOwner() ? Owner().GetComponent<bw::Image>() : nullptr;
}

ChestRoomAnimationEvents* SmallChestReferenceHolderMono::ChestRoomAnimationEvent() const {
    bw::SceneObject* chest = chestObject.Get();
    return chest ? chest->GetComponent<ChestRoomAnimationEvents>() : nullptr;
}

// The strings are the names the visitor sees, so renaming a member leaves them unchanged.
void SmallChestReferenceHolderMono::Fields(bw::FieldVisitor& v) {
    v("panelProduct", panelProduct);
    v("adsImage", adsImage);
    v("chestObject", chestObject);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
