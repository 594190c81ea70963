#pragma once
// The screen of a failed level: tap to continue. What the tap does is wired by the
// composition root.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::FailScreen {

class FailScreen : public BaseScreen {
  public:
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* ImageLevelFailed() const = 0;
    virtual bw::SceneObject* ScreenPresetFinal() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* TapToContinueButton() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::FailScreen
