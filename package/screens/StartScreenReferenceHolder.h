#pragma once
// The scene elements of the start screen, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::StartScreen {

class StartScreenReferenceHolder {
  public:
    virtual ~StartScreenReferenceHolder() = default;

    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* ButtonStartGame() const = 0;
    virtual bw::SceneObject* ButtonDailyMissions() const = 0;
    virtual bw::SceneObject* ButtonVipShop() const = 0;
    virtual bw::SceneObject* ButtonSettings() const = 0;
    virtual bw::SceneObject* StartGuide() const = 0;
    virtual bw::SceneObject* ScreenPresetStartScreen() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::StartScreen
