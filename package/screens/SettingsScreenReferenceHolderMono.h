/*
 * Stores the settings screen's scene objects as references and serves them through the holder
 * interface, so the screen class depends on that interface and not on this component. Fields shows
 * the references to a visitor, and each getter resolves its own reference when called.
 */
#pragma once
// The behaviour on the settings screen's object whose editor-set fields point at its elements.

#include <string_view>

#include "package/screens/SettingsScreenReferenceHolder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

// The first base makes this a scene component, which SettingsScreenImpl insists on; the second is
// the type its constructor takes.
class SettingsScreenReferenceHolderMono : public bw::Behaviour, public SettingsScreenReferenceHolder {
    BW_COMPONENT(SettingsScreenReferenceHolderMono)
  public:
    // Written out by hand, so it does not follow when the class is renamed or moved to another
    // namespace.
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.Screens.SettingsScreen.SettingsScreenReferenceHolderMono";

    // Editor-set.
    bw::Ref<bw::SceneObject> darkBackground;
    bw::Ref<bw::SceneObject> panelSettingsWindow;
    bw::Ref<bw::SceneObject> textSettings;
    bw::Ref<bw::SceneObject> imageSound;
    bw::Ref<bw::SceneObject> textSound;
    bw::Ref<bw::SceneObject> imageHaptic;
    bw::Ref<bw::SceneObject> textHaptic;
    // Points at the object that carries the Toggle; SettingViewSetterImpl looks the component up
    // and throws when there is none.
    bw::Ref<bw::SceneObject> toggleSound;
    bw::Ref<bw::SceneObject> toggleHaptic;
    // The button references point at objects as well; SettingsScreenImpl fetches the bw::Button
    // from them.
    bw::Ref<bw::SceneObject> buttonRestore;
    bw::Ref<bw::SceneObject> buttonGDPR;
    bw::Ref<bw::SceneObject> buttonClose;
    // Read while SettingsScreenImpl is being constructed, to give its base the default preset, so
    // it should be set before then.
    bw::Ref<bw::SceneObject> screenPresetSettings;

    // Get passes a null on without complaint. Fetch the pointer again instead of storing it, since
    // the object can go away between calls.
    bw::SceneObject* DarkBackground() const override { return darkBackground.Get(); }
    bw::SceneObject* PanelSettingsWindow() const override { return panelSettingsWindow.Get(); }
    bw::SceneObject* TextSettings() const override { return textSettings.Get(); }
    bw::SceneObject* ImageSound() const override { return imageSound.Get(); }
    bw::SceneObject* TextSound() const override { return textSound.Get(); }
    bw::SceneObject* ImageHaptic() const override { return imageHaptic.Get(); }
    bw::SceneObject* TextHaptic() const override { return textHaptic.Get(); }
    bw::SceneObject* ToggleSound() const override { return toggleSound.Get(); }
    bw::SceneObject* ToggleHaptic() const override { return toggleHaptic.Get(); }
    bw::SceneObject* ButtonRestore() const override { return buttonRestore.Get(); }
    bw::SceneObject* ButtonGDPR() const override { return buttonGDPR.Get(); }
    bw::SceneObject* ButtonClose() const override { return buttonClose.Get(); }
    bw::SceneObject* ScreenPresetSettings() const override { return screenPresetSettings.Get(); }

    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
