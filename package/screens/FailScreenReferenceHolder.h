#pragma once
// The scene elements of the fail screen, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::FailScreen {

class FailScreenReferenceHolder {
  public:
    virtual ~FailScreenReferenceHolder() = default;

    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* ImageLevelFailed() const = 0;
    virtual bw::SceneObject* TapToContinueButton() const = 0;
    virtual bw::SceneObject* ScreenPresetFinal() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::FailScreen
