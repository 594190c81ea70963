#pragma once
// The screen during the race: pause, restart and level-skip buttons. What they do is wired
// by the composition root.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::GameScreen {

class GameScreen : public BaseScreen {
  public:
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonPause() const = 0;
    virtual bw::Button* ButtonRestart() const = 0;
    virtual bw::Button* ButtonLevelSkip() const = 0;
    virtual bw::SceneObject* ScreenPresetGame() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
