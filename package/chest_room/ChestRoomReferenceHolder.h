#pragma once
// The scene elements of the chest room, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomReferenceHolder {
  public:
    virtual ~ChestRoomReferenceHolder() = default;

    // The room's root object; it also carries the room's sound holder.
    virtual bw::SceneObject* ThisGameObject() const = 0;
    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* BackGroundStars() const = 0;
    virtual bw::SceneObject* PanelTitle() const = 0;
    virtual bw::SceneObject* ChestRoomHandler() const = 0;
    virtual bw::SceneObject* ButtonGetKeys() const = 0;
    virtual bw::SceneObject* ButtonNoThanks() const = 0;
    virtual bw::SceneObject* ButtonNext() const = 0;
    // Layout presets: keys available (the default), keys spent, every chest open.
    virtual bw::SceneObject* ScreenPresetChestRoom() const = 0;
    virtual bw::SceneObject* ScreenPresetChestRoomNoKeys() const = 0;
    virtual bw::SceneObject* ScreenPresetChestRoomAllOpened() const = 0;
    // Parent of the main prize's model.
    virtual bw::SceneObject* ObjectPlace() const = 0;
    // The keys panel: each child is one key picture.
    virtual bw::SceneObject* Keys() const = 0;
    // Parent of the small chests: each child is one chest.
    virtual bw::SceneObject* PanelChests() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
