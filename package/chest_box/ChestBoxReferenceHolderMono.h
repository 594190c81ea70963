/*
 * Keeps references to the chest box's scene elements and gives them out as plain pointers through
 * the holder interface. The fields are filled from outside, by direct assignment or through
 * Fields, and each getter resolves its reference anew on each call. Nothing here checks that an
 * element is present, so the code that uses a pointer has to.
 */
#pragma once
// The behaviour on the chest box's root object whose editor-set fields point at its elements.

#include <string_view>

#include "package/chest_box/ChestBoxReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxReferenceHolderMono : public bw::Behaviour, public ChestBoxReferenceHolder {
    BW_COMPONENT(ChestBoxReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> background;
    bw::Ref<bw::SceneObject> panelTitle;
    bw::Ref<bw::SceneObject> chestObject;
    // Buttons are held as scene objects, not as button components, so whoever needs the component
    // has to look it up on the object.
    bw::Ref<bw::SceneObject> buttonAdsOpen;
    bw::Ref<bw::SceneObject> buttonNoThanks;
    bw::Ref<bw::SceneObject> buttonFreeOpen;
    bw::Ref<bw::SceneObject> buttonPickUp;
    bw::Ref<bw::SceneObject> screenPresetChestBox;
    bw::Ref<bw::SceneObject> screenPresetOpenClicked;
    bw::Ref<bw::SceneObject> screenPresetOpenForFree;

    // The node is asked for only once the behaviour has an owner; before that the answer is
    // nullptr.
    bw::SceneNode* ThisTransform() const override { return HasOwner() ? &Node() : nullptr; }
    // These getters return nullptr for an empty reference. Callers should ask again when they need
    // an element and not store the pointer, because the object may go in the meantime.
    bw::SceneObject* Background() const override { return background.Get(); }
    bw::SceneObject* PanelTitle() const override { return panelTitle.Get(); }
    bw::SceneObject* ChestObject() const override { return chestObject.Get(); }
    bw::SceneObject* ButtonAdsOpen() const override { return buttonAdsOpen.Get(); }
    bw::SceneObject* ButtonNoThanks() const override { return buttonNoThanks.Get(); }
    bw::SceneObject* ButtonFreeOpen() const override { return buttonFreeOpen.Get(); }
    bw::SceneObject* ButtonPickUp() const override { return buttonPickUp.Get(); }
    bw::SceneObject* ScreenPresetChestBox() const override { return screenPresetChestBox.Get(); }
    bw::SceneObject* ScreenPresetOpenClicked() const override { return screenPresetOpenClicked.Get(); }
    bw::SceneObject* ScreenPresetOpenForFree() const override { return screenPresetOpenForFree.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
