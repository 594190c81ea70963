/*
 * Turns references set in the editor into the plain pointers that the holder interface promises.
 * Fields exposes the references to a visitor, and each getter resolves its own at the moment of
 * the call. Only the root object has no field, as it is the object this behaviour sits on.
 */
#pragma once
// The behaviour on the chest room's root object whose editor-set fields point at its elements.

#include <string_view>

#include "package/chest_room/ChestRoomReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

// Joins two roles: the Behaviour base makes it a scene component, while the interface lets room
// code use the elements without knowing this class.
class ChestRoomReferenceHolderMono : public bw::Behaviour, public ChestRoomReferenceHolder {
    BW_COMPONENT(ChestRoomReferenceHolderMono)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.ChestRoom.ChestRoomReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> darkBackground;
    bw::Ref<bw::SceneObject> backGroundStars;
    bw::Ref<bw::SceneObject> panelTitle;
    bw::Ref<bw::SceneObject> chestRoomHandler;
    bw::Ref<bw::SceneObject> buttonGetKeys;
    bw::Ref<bw::SceneObject> buttonNoThanks;
    bw::Ref<bw::SceneObject> buttonNext;
    // The three presets are independent references; nothing here keeps just one of them active.
    bw::Ref<bw::SceneObject> screenPresetChestRoom;
    bw::Ref<bw::SceneObject> screenPresetChestRoomNoKeys;
    bw::Ref<bw::SceneObject> screenPresetChestRoomAllOpened;
    bw::Ref<bw::SceneObject> objectPlace;
    bw::Ref<bw::SceneObject> keys;
    bw::Ref<bw::SceneObject> panelChests;

    // Owner() is dereferenced only after HasOwner(), so a behaviour not attached to an object
    // yields nullptr.
    bw::SceneObject* ThisGameObject() const override { return HasOwner() ? &Owner() : nullptr; }
    // Like the getters below, it looks the reference up afresh and may return nullptr, so callers
    // should test the result and not assume an earlier pointer still holds.
    bw::SceneObject* DarkBackground() const override { return darkBackground.Get(); }
    bw::SceneObject* BackGroundStars() const override { return backGroundStars.Get(); }
    bw::SceneObject* PanelTitle() const override { return panelTitle.Get(); }
    bw::SceneObject* ChestRoomHandler() const override { return chestRoomHandler.Get(); }
    bw::SceneObject* ButtonGetKeys() const override { return buttonGetKeys.Get(); }
    bw::SceneObject* ButtonNoThanks() const override { return buttonNoThanks.Get(); }
    bw::SceneObject* ButtonNext() const override { return buttonNext.Get(); }
    bw::SceneObject* ScreenPresetChestRoom() const override { return screenPresetChestRoom.Get(); }
    bw::SceneObject* ScreenPresetChestRoomNoKeys() const override {
        return screenPresetChestRoomNoKeys.Get();
    }
    bw::SceneObject* ScreenPresetChestRoomAllOpened() const override {
        return screenPresetChestRoomAllOpened.Get();
    }
    bw::SceneObject* ObjectPlace() const override { return objectPlace.Get(); }
    bw::SceneObject* Keys() const override { return keys.Get(); }
    bw::SceneObject* PanelChests() const override { return panelChests.Get(); }

    // Has to list every reference declared above for the visitor to reach them all.
    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
