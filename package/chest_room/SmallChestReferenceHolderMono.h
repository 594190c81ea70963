#pragma once
// The behaviour on each small chest (each child of the room's PanelChests) whose editor-set
// fields point at the chest's prize panel, advert badge and animated model.

#include <string_view>

#include "package/chest_room/SmallChestReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class SmallChestReferenceHolderMono : public bw::Behaviour, public SmallChestReferenceHolder {
    BW_COMPONENT(SmallChestReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestRoom.SmallChestReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> panelProduct;
    bw::Ref<bw::SceneObject> adsImage;
    bw::Ref<bw::SceneObject> chestObject;

    bw::SceneObject* PanelProduct() const override { return panelProduct.Get(); }
    bw::SceneObject* AdsImage() const override { return adsImage.Get(); }
    bw::SceneObject* ChestObject() const override { return chestObject.Get(); }
    bw::AnimationController* Animator() const override;
    bw::Button* ChestButton() const override;
    bw::Image* ChestOutLine() const override;
    bw::SceneNode* ThisTransform() const override { return HasOwner() ? &Node() : nullptr; }
    ChestRoomAnimationEvents* ChestRoomAnimationEvent() const override;

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
