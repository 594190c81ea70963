#pragma once
// The scene elements of the chest box, as set in the scene editor.

namespace bw {
class SceneNode;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxReferenceHolder {
  public:
    virtual ~ChestBoxReferenceHolder() = default;

    // The node of the screen's root object, which also carries the chest box's sound holder;
    // a diamond prize flies out from here.
    virtual bw::SceneNode* ThisTransform() const = 0;
    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* Background() const = 0;
    virtual bw::SceneObject* PanelTitle() const = 0;
    virtual bw::SceneObject* ChestObject() const = 0;
    virtual bw::SceneObject* ButtonAdsOpen() const = 0;
    virtual bw::SceneObject* ButtonNoThanks() const = 0;
    virtual bw::SceneObject* ButtonFreeOpen() const = 0;
    virtual bw::SceneObject* ButtonPickUp() const = 0;
    virtual bw::SceneObject* ScreenPresetChestBox() const = 0;
    virtual bw::SceneObject* ScreenPresetOpenClicked() const = 0;
    virtual bw::SceneObject* ScreenPresetOpenForFree() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
