#pragma once
// The scene elements of the game screen, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::GameScreen {

class GameScreenReferenceHolder {
  public:
    virtual ~GameScreenReferenceHolder() = default;

    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* ButtonPause() const = 0;
    virtual bw::SceneObject* ButtonRestart() const = 0;
    virtual bw::SceneObject* ButtonLevelSkip() const = 0;
    virtual bw::SceneObject* ScreenPresetGame() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::GameScreen
