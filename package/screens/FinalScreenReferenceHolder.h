#pragma once
// The scene elements of the final screen, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::FinalScreen {

class FinalScreenReferenceHolder {
  public:
    virtual ~FinalScreenReferenceHolder() = default;

    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* DarkBackground() const = 0;
    // The reward block: a direct child "TextDiamondsNumber" and a text element below it.
    virtual bw::SceneObject* DiamondResult() const = 0;
    virtual bw::SceneObject* LevelCompleted() const = 0;
    virtual bw::SceneObject* ButtonNoThanks() const = 0;
    virtual bw::SceneObject* ButtonGetX() const = 0;
    virtual bw::SceneObject* ButtonNextLevel() const = 0;
    virtual bw::SceneObject* ButtonRestart() const = 0;
    // Carries a ChestBoxProgressPanelReferenceHolder.
    virtual bw::SceneObject* PanelChestBoxProgress() const = 0;
    virtual bw::SceneObject* ScreenPresetFinalMain() const = 0;
    virtual bw::SceneObject* ScreenPresetFinalRewardedShown() const = 0;
    virtual bw::SceneObject* ScreenPresetFinalNextClicked() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::FinalScreen
