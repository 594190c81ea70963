#pragma once
// The chest box: a bonus screen with a closed chest that the player opens, for a rewarded
// advert or for free, to win one prize, and a pick-up button that pays it out. What
// ButtonNoThanks does and when the free layout is used are wired by the composition root.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBox : public BaseScreen {
  public:
    // nullptr where the holder's reference is empty or its object is gone.
    virtual bw::SceneObject* Background() const = 0;
    virtual bw::SceneObject* PanelTitle() const = 0;
    // The chest model, with its animation controller and ChestBoxAnimationEvents.
    virtual bw::SceneObject* ChestObject() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonAdsOpen() const = 0;
    virtual bw::Button* ButtonNoThanks() const = 0;
    virtual bw::Button* ButtonFreeOpen() const = 0;
    virtual bw::Button* ButtonPickUp() const = 0;
    // Layouts: the closed chest (the default), after an opening, a free opening.
    virtual bw::SceneObject* ScreenPresetChestBox() const = 0;
    virtual bw::SceneObject* ScreenPresetOpenClicked() const = 0;
    virtual bw::SceneObject* ScreenPresetOpenForFree() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
