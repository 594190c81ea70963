#pragma once
// The chest room: a bonus screen of small chests opened with three keys (or one advert per
// chest once the keys are spent), with one main prize per visit. What ButtonNoThanks and
// ButtonNext do is wired by the composition root.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class ChestRoom : public BaseScreen {
  public:
    // nullptr where the holder's reference is empty or its object is gone.
    virtual bw::SceneObject* ObjectPlace() const = 0;
    virtual bw::SceneObject* Keys() const = 0;
    virtual bw::SceneObject* PanelChests() const = 0;
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* BackGroundStars() const = 0;
    virtual bw::SceneObject* PanelTitle() const = 0;
    virtual bw::SceneObject* ChestRoomHandler() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonGetKeys() const = 0;
    virtual bw::Button* ButtonNoThanks() const = 0;
    virtual bw::Button* ButtonNext() const = 0;
    virtual bw::SceneObject* ScreenPresetChestRoom() const = 0;
    virtual bw::SceneObject* ScreenPresetChestRoomNoKeys() const = 0;
    virtual bw::SceneObject* ScreenPresetChestRoomAllOpened() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
