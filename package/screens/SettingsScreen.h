#pragma once
// The settings window: the sound and haptics switches with their icons and labels, and the
// restore, consent and close buttons. It stores nothing: the composition root wires what the
// buttons and the switch reports do.

#include "package/core/BaseScreen.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

class SettingsScreen : public BaseScreen {
  public:
    virtual bw::SceneObject* DarkBackground() const = 0;
    virtual bw::SceneObject* PanelSettingsWindow() const = 0;
    virtual bw::SceneObject* TextSettings() const = 0;
    virtual bw::SceneObject* ImageSound() const = 0;
    virtual bw::SceneObject* TextSound() const = 0;
    virtual bw::SceneObject* ImageHaptic() const = 0;
    virtual bw::SceneObject* TextHaptic() const = 0;
    // The objects that carry the switches (a Toggle each).
    virtual bw::SceneObject* ToggleSound() const = 0;
    virtual bw::SceneObject* ToggleHaptic() const = 0;
    // The button component of the referenced object, looked up on every call; nullptr when
    // the object is missing or has no button.
    virtual bw::Button* ButtonRestore() const = 0;
    virtual bw::Button* ButtonGDPR() const = 0;
    virtual bw::Button* ButtonClose() const = 0;
    virtual bw::SceneObject* ScreenPresetSettings() const = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
