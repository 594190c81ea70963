#pragma once
// The scene elements of one small chest of the chest room.

namespace bw {
class AnimationController;
class Button;
class Image;
class SceneNode;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoomAnimationEvents;

class SmallChestReferenceHolder {
  public:
    virtual ~SmallChestReferenceHolder() = default;

    // nullptr where the editor left a reference empty, the object is gone or the component
    // is missing.
    // Switched on when the chest's prize is revealed.
    virtual bw::SceneObject* PanelProduct() const = 0;
    // The badge telling that the chest opens for an advert.
    virtual bw::SceneObject* AdsImage() const = 0;
    // The animated chest model.
    virtual bw::SceneObject* ChestObject() const = 0;
    // The animation controller on ChestObject.
    virtual bw::AnimationController* Animator() const = 0;
    // The tap target: the button on the holder's own object.
    virtual bw::Button* ChestButton() const = 0;
    // The outline: the image on the holder's own object.
    virtual bw::Image* ChestOutLine() const = 0;
    // The holder's own node, where the prize model is placed.
    virtual bw::SceneNode* ThisTransform() const = 0;
    // The animation events behaviour on ChestObject.
    virtual ChestRoomAnimationEvents* ChestRoomAnimationEvent() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
