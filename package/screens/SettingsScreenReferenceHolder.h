#pragma once
// The scene elements of the settings screen, as set in the scene editor.

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

class SettingsScreenReferenceHolder {
  public:
    virtual ~SettingsScreenReferenceHolder() = default;

    // nullptr where the editor left a reference empty or its object is gone.
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* PanelSettingsWindow() const = 0;
    virtual bw::SceneObject* TextSettings() const = 0;
    virtual bw::SceneObject* ImageSound() const = 0;
    virtual bw::SceneObject* TextSound() const = 0;
    virtual bw::SceneObject* ImageHaptic() const = 0;
    virtual bw::SceneObject* TextHaptic() const = 0;
    virtual bw::SceneObject* ToggleSound() const = 0;
    virtual bw::SceneObject* ToggleHaptic() const = 0;
    virtual bw::SceneObject* ButtonRestore() const = 0;
    virtual bw::SceneObject* ButtonGDPR() const = 0;
    virtual bw::SceneObject* ButtonClose() const = 0;
    virtual bw::SceneObject* ScreenPresetSettings() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
