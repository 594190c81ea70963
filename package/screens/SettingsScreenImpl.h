#pragma once
// The settings screen over its reference holder.

#include "package/core/BaseScreenImpl.h"
#include "package/screens/SettingsScreen.h"
#include "package/screens/SettingsScreenReferenceHolder.h"
#include "platform/core/Ref.h"

namespace Packages::Scripts::Runtime::Screens::SettingsScreen {

class SettingsScreenImpl : public BaseScreenImpl, public SettingsScreen {
  public:
    // The holder must be a scene component (normally SettingsScreenReferenceHolderMono); the
    // default preset is its ScreenPresetSettings. No advert provider: the presets play their
    // advert variants. Throws std::invalid_argument when the holder is no scene component.
    explicit SettingsScreenImpl(SettingsScreenReferenceHolder& referenceHolder);

    ScreenPreset::ScreenPresetsChangerImpl& ScreenPresetsChanger() override {
        return BaseScreenImpl::ScreenPresetsChanger();
    }
    void Show() override { BaseScreenImpl::Show(); }
    void Hide() override { BaseScreenImpl::Hide(); }

    bw::SceneObject* DarkBackground() const override;
    bw::SceneObject* PanelSettingsWindow() const override;
    bw::SceneObject* TextSettings() const override;
    bw::SceneObject* ImageSound() const override;
    bw::SceneObject* TextSound() const override;
    bw::SceneObject* ImageHaptic() const override;
    bw::SceneObject* TextHaptic() const override;
    bw::SceneObject* ToggleSound() const override;
    bw::SceneObject* ToggleHaptic() const override;
    bw::Button* ButtonRestore() const override;
    bw::Button* ButtonGDPR() const override;
    bw::Button* ButtonClose() const override;
    bw::SceneObject* ScreenPresetSettings() const override;

  private:
    // Throws bw::MissingReferenceError once the holder is gone.
    bw::Ref<SettingsScreenReferenceHolder> _referenceHolder;
};

}  // namespace Packages::Scripts::Runtime::Screens::SettingsScreen
