#pragma once
// The screen before the first level: start, daily missions, VIP shop and settings buttons,
// and a start guide. What the buttons do is wired by the composition root.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::StartScreen {

class StartScreen : public BaseScreen {
  public:
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* StartGuide() const = 0;
    virtual bw::SceneObject* ScreenPresetStartScreen() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonStartGame() const = 0;
    virtual bw::Button* ButtonDailyMissions() const = 0;
    virtual bw::Button* ButtonVipShop() const = 0;
    virtual bw::Button* ButtonSettings() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::StartScreen
