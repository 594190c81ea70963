#pragma once
// The pause screen, with a second layout that asks whether to restart. What its buttons do
// is wired by the composition root.

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::PauseScreen {

class PauseScreen {
  public:
    virtual ~PauseScreen() = default;

    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* TextPause() const = 0;
    virtual bw::SceneObject* TextWantToExit() const = 0;
    virtual bw::SceneObject* TextRestart() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonRestart() const = 0;
    virtual bw::Button* ButtonContinue() const = 0;
    virtual bw::Button* ButtonContinueNo() const = 0;
    virtual bw::Button* ButtonContinueYes() const = 0;
    virtual bw::SceneObject* ScreenPresetPause() const = 0;
    virtual bw::SceneObject* ScreenPresetRestart() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::PauseScreen
