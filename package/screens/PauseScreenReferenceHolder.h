#pragma once
// The scene elements of the pause screen, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::PauseScreen {

class PauseScreenReferenceHolder {
  public:
    virtual ~PauseScreenReferenceHolder() = default;

    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* TextPause() const = 0;
    virtual bw::SceneObject* TextWantToExit() const = 0;
    virtual bw::SceneObject* TextRestart() const = 0;
    virtual bw::SceneObject* ButtonRestart() const = 0;
    virtual bw::SceneObject* ButtonContinue() const = 0;
    virtual bw::SceneObject* ButtonContinueNo() const = 0;
    virtual bw::SceneObject* ButtonContinueYes() const = 0;
    virtual bw::SceneObject* ScreenPresetPause() const = 0;
    virtual bw::SceneObject* ScreenPresetRestart() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::PauseScreen
